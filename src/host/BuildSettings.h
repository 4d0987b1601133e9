#pragma once

// What the build fixes besides the game server (MOFUTA_GAME_SERVER_URL, given at configure time;
// empty, the default, plays offline): the share link and the advertising kit's ids.
class BuildSettings {
  public:
    // Appended to every shared message.
    static constexpr const char* kShareLink = "https://mofuta.example/app";

    static constexpr const char* kAdPublisherId = "mofuta-publisher";
    static constexpr const char* kAdMediaId = "mofuta-media";
    static constexpr const char* kBannerSpotId = "mofuta-banner";
    static constexpr const char* kFullScreenSpotId = "mofuta-fullscreen";
};
