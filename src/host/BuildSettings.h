#pragma once

#include <string>

// What the build fixes: the game server, the share link and the advertising spots.
class BuildSettings {
  public:
    // The game server's base URL from `--server`; empty when none is set, and then every
    // request fails at once and the game goes on without the server.
    static std::string serverBaseUrl();

    // Appended to every shared message.
    static constexpr const char* kShareLink = "https://mofuta.example/app";

    // The advertising kit's ids.
    static constexpr const char* kAdPublisherId = "mofuta-publisher";
    static constexpr const char* kAdMediaId = "mofuta-media";
    static constexpr const char* kBannerSpotId = "mofuta-banner";
    static constexpr const char* kFullScreenSpotId = "mofuta-fullscreen";
};
