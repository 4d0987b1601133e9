#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/WindowRendering.h"

// How the program was started, from its command line and the environment.
struct LaunchOptions {
    bool headless = false;
    std::string scriptPath;
    // Empty: the file utilities' default writable directory.
    std::string dataDir;
    // Where a script's relative screenshot paths lead; empty: the writable directory, so
    // that a run from a checkout does not overwrite the pictures it holds.
    std::string screenshotsDir;
    // Empty until the program looks: `assets` beside the executable, else the installed folder.
    std::string assetsDir;
    // The device language: "ja" or "en" (empty for --demo without --lang: the road's own).
    std::string lang = "en";
    // --lang was given: it wins over the language the player chose in the settings.
    bool languageGiven = false;
    int screenWidth = 640;
    int screenHeight = 1136;
    std::optional<uint64_t> seed;
    // The area the host reports as the device location.
    std::optional<std::string> area;
    // The game server's base URL, in place of the built-in one.
    std::optional<std::string> server;
    // Seconds since the epoch where the virtual clock of a headless (or recorded) run starts;
    // without it the run starts at the real current time.
    std::optional<int64_t> startTime;
    // How a window draws (by default as the machine's graphics allow).
    engine::WindowRendering rendering = engine::WindowRendering::Automatic;
    // Where the session is recorded as a replayable script; empty: not recorded.
    std::string recordPath;
    // The game plays a new player's road by itself: in the window, or headless into a
    // gallery of screenshots in `demoGalleryDir`.
    bool demo = false;
    std::string demoGalleryDir;

    // The options of this run (defaults until the program sets them).
    static const LaunchOptions& current() { return currentOptions(); }
    static void setCurrent(const LaunchOptions& options) { currentOptions() = options; }

  private:
    static LaunchOptions& currentOptions() {
        static LaunchOptions options;
        return options;
    }
};
