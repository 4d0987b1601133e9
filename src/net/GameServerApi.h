#pragma once

#include <string>

#include "net/ServerRequest.h"

// The game server's addresses and request bodies. Every endpoint lies under "zabbo/" in the
// server's base directory; the tags tell the replies apart at the delegate.
class GameServerApi {
  public:
    static constexpr int kTagVersionCheck = 1;
    static constexpr int kTagAppId = 2;
    static constexpr int kTagGameStatus = 3;
    static constexpr int kTagDeco = 4;

    // `baseUrl` is the server directory's address; a missing trailing "/" is added. An empty
    // one is no server at all: the addresses are then bare paths, which the HTTP client fails
    // at once without touching the network, so the game plays offline.
    explicit GameServerApi(std::string baseUrl);
    // The server of this run: the one given with --server, or the build's (none by default).
    static GameServerApi forThisRun();
    bool isOffline() const { return baseUrl_.empty(); }
    const std::string& getBaseUrl() const { return baseUrl_; }

    ServerRequest appIdRequest() const;
    ServerRequest versionCheckRequest() const;
    ServerRequest gameStatusRequest(const std::string& appId, const std::string& appVersion,
                                    int dustCount, const std::string& areaName) const;
    ServerRequest decoRequest(const std::string& appId, const std::string& lang) const;
    // A decoration picture named in the decoration reply, fetched by GET.
    std::string decoImageUrl(const std::string& imagePath) const;
    // The review page, handed to the browser.
    std::string reviewPageUrl(const std::string& lang) const;

    // The "lang" value of the requests: "jpn" on a Japanese device, otherwise "eng".
    static std::string languageCode(bool japaneseDevice);

  private:
    std::string endpoint(const std::string& path) const;

    std::string baseUrl_;
};
