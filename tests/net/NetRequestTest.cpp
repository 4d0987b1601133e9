/*
 * Checks the requests that GameServerApi builds, without sending them: address, tag and form body,
 * with values escaped by FormBody. The base address comes from the launch options if they name a
 * server and from the build otherwise; an empty one means offline. As an area name is free text,
 * one test decodes the finished body with httplib's form parser and counts the fields.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <map>
#include <string>

#include "host/LaunchOptions.h"
#include "net/FormBody.h"
#include "net/GameServerApi.h"

namespace {

// The body as the server's form reader sees it.
std::multimap<std::string, std::string> decodeForm(const std::string& body) {
    // A multimap keeps repeated keys, so a field that appears twice is counted as two.
    httplib::Params fields;
    httplib::detail::parse_query_text(body, fields);
    return {fields.begin(), fields.end()};
}

}  // namespace

TEST(NetFormBodyTest, EncodesEverythingButUnreservedCharacters) {
    // A space turns into "+", so a real "+" has to become %2B to stay distinct. Other text is
    // escaped by its UTF-8 bytes: the three characters of 渋谷区 take three bytes each and give nine
    // escapes.
    const std::pair<std::string, std::string> cases[] = {
        {"Shibuya-ku_1.5~", "Shibuya-ku_1.5~"},
        {"a b", "a+b"},
        {"a&b=c+d", "a%26b%3Dc%2Bd"},
        {"100%", "100%25"},
        {"渋谷区", "%E6%B8%8B%E8%B0%B7%E5%8C%BA"},
        {"", ""},
    };
    for (const auto& [text, encoded] : cases) {
        EXPECT_EQ(FormBody::encode(text), encoded) << text;
    }
}

TEST(NetGameServerApiTest, EachRequestHasItsAddressTagAndBody) {
    const GameServerApi api("https://game.example/app");  // the missing "/" is added
    const ServerRequest appId = api.appIdRequest();
    EXPECT_EQ(appId.url, "https://game.example/app/zabbo/get_app_id.php");
    EXPECT_EQ(appId.tag, 2);
    EXPECT_EQ(appId.body, "");

    const ServerRequest version = api.versionCheckRequest();
    // Here pg=a travels in the address and the body stays empty; the decoration request carries it
    // in the body.
    EXPECT_EQ(version.url, "https://game.example/app/zabbo/version_check.php?pg=a");
    EXPECT_EQ(version.tag, 1);
    EXPECT_EQ(version.body, "");

    const ServerRequest status = api.gameStatusRequest("id42", "1.0.3", 128, "Chiyoda");
    EXPECT_EQ(status.url, "https://game.example/app/zabbo/get_game_status_info.php");
    EXPECT_EQ(status.tag, 3);
    EXPECT_EQ(status.body,
              "app_id=id42&platform=Android&app_ver=1.0.3&dust_count=128&area=Chiyoda");

    // The flag picks the language: true gives jpn, false gives eng.
    const ServerRequest deco = api.decoRequest("id42", GameServerApi::languageCode(true));
    EXPECT_EQ(deco.url, "https://game.example/app/zabbo/deco_get.php");
    EXPECT_EQ(deco.tag, 4);
    EXPECT_EQ(deco.body, "app_id=id42&lang=jpn&pg=a");

    EXPECT_EQ(api.decoImageUrl("deco/bg.png"), "https://game.example/app/zabbo/deco/bg.png");
    EXPECT_EQ(api.reviewPageUrl(GameServerApi::languageCode(false)),
              "https://game.example/app/zabbo/revue_page.php?pg=a&lang=eng");
}

TEST(NetGameServerApiTest, TheServerOfThisRunIsTheOneGivenAtLaunch) {
    // The options belong to the whole process and are put back at the end of the test.
    const LaunchOptions before = LaunchOptions::current();
    LaunchOptions options;
    options.server = "http://127.0.0.1:9999";
    LaunchOptions::setCurrent(options);
    // The closing slash is added to an address given at launch, too.
    EXPECT_EQ(GameServerApi::forThisRun().getBaseUrl(), "http://127.0.0.1:9999/");
    EXPECT_FALSE(GameServerApi::forThisRun().isOffline());
    options.server.reset();
    LaunchOptions::setCurrent(options);
    // The build names no server unless it is configured with one.
    EXPECT_EQ(GameServerApi::forThisRun().getBaseUrl(), MOFUTA_GAME_SERVER_URL);
    // Compared with the macro itself, so the test holds for builds with and without a configured
    // server.
    EXPECT_EQ(GameServerApi::forThisRun().isOffline(), std::string(MOFUTA_GAME_SERVER_URL).empty());
    // An empty base stays empty: no slash is put in front of the path.
    EXPECT_EQ(GameServerApi("").appIdRequest().url, "zabbo/get_app_id.php");
    LaunchOptions::setCurrent(before);
}

TEST(NetGameServerApiTest, AnAreaNameCannotAddOrChangeFields) {
    // Nothing is sent to this address; the test uses the request body alone.
    const GameServerApi api("http://127.0.0.1:1/");
    // Unescaped, the first name would add a second app_id, and in the last "+" would decode to a
    // space and %41 to "A". The middle one checks text beyond ASCII.
    const std::string areas[] = {"A&app_id=forged", "東京都渋谷区", "a=b c+d%41"};
    for (const std::string& area : areas) {
        const auto fields = decodeForm(api.gameStatusRequest("id42", "1.0", 7, area).body);
        EXPECT_EQ(fields.size(), 5u) << area;
        EXPECT_EQ(fields.count("app_id"), 1u) << area;
        EXPECT_EQ(fields.find("app_id")->second, "id42") << area;
        ASSERT_EQ(fields.count("area"), 1u) << area;
        EXPECT_EQ(fields.find("area")->second, area);
    }
}
