/*
 * Turns each kind of server call into a ready ServerRequest or a plain address. All of them go
 * through endpoint, which relies on the constructor having ended a non-empty base with "/". Form
 * bodies are built by FormBody, which encodes the values.
 */
#include "net/GameServerApi.h"

#include "host/LaunchOptions.h"
#include "net/FormBody.h"

namespace {
constexpr char kPlatform[] = "Android";
}  // namespace

GameServerApi::GameServerApi(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {
    // The emptiness test comes first because back() needs a character; it also keeps an empty base
    // empty, which is what isOffline reads.
    if (!baseUrl_.empty() && baseUrl_.back() != '/') {
        baseUrl_ += '/';
    }
}

GameServerApi GameServerApi::forThisRun() {
    return GameServerApi(LaunchOptions::current().server.value_or(MOFUTA_GAME_SERVER_URL));
}

std::string GameServerApi::endpoint(const std::string& path) const {
    return baseUrl_ + "zabbo/" + path;
}

ServerRequest GameServerApi::appIdRequest() const {
    return {endpoint("get_app_id.php"), kTagAppId, ""};
}

ServerRequest GameServerApi::versionCheckRequest() const {
    // The query is part of the path text and endpoint encodes nothing, so it reaches the server as
    // written.
    return {endpoint("version_check.php?pg=a"), kTagVersionCheck, ""};
}

ServerRequest GameServerApi::gameStatusRequest(const std::string& appId,
                                               const std::string& appVersion, int dustCount,
                                               const std::string& areaName) const {
    FormBody body;
    body.add("app_id", appId)
        .add("platform", kPlatform)
        .add("app_ver", appVersion)
        .add("dust_count", std::to_string(dustCount))
        .add("area", areaName);
    return {endpoint("get_game_status_info.php"), kTagGameStatus, body.str()};
}

ServerRequest GameServerApi::decoRequest(const std::string& appId, const std::string& lang) const {
    FormBody body;
    body.add("app_id", appId).add("lang", lang).add("pg", "a");
    return {endpoint("deco_get.php"), kTagDeco, body.str()};
}

std::string GameServerApi::decoImageUrl(const std::string& imagePath) const {
    return endpoint(imagePath);
}

std::string GameServerApi::reviewPageUrl(const std::string& lang) const {
    // This value goes straight into the address, so it is encoded here rather than by add.
    return endpoint("revue_page.php?pg=a&lang=" + FormBody::encode(lang));
}

std::string GameServerApi::languageCode(bool japaneseDevice) {
    return japaneseDevice ? "jpn" : "eng";
}
