#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "bridges/HostActivity.h"
#include "engine/core/RandomSource.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/nodes/ScreenCapture.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "host/CameraBackdrop.h"
#include "host/CommandLine.h"
#include "host/DesktopHost.h"
#include "host/DesktopWindow.h"
#include "host/HostScriptCommands.h"
#include "host/ScriptRunner.h"

namespace {

std::string executableDirectory(const char* argv0) {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) self = std::filesystem::absolute(argv0);
    return self.parent_path().string();
}

void applyToServices(const LaunchOptions& options, const std::string& programDirectory) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(options.assetsDir.empty() ? programDirectory + "/assets"
                                                    : options.assetsDir);
    if (!options.dataDir.empty()) files.setWritablePath(options.dataDir);
    if (options.seed) engine::RandomSource::getInstance().seed(*options.seed);
}

int runHeadless(const LaunchOptions& options) {
    engine::HeadlessRunner::Settings settings;
    settings.frameSize = {static_cast<float>(options.screenWidth),
                          static_cast<float>(options.screenHeight)};
    if (options.startTime) settings.startTime = static_cast<double>(*options.startTime);
    // The app outlives the runner: its scenes are dropped before the data they use.
    GameApp app;
    app.setCurrentLanguageCode(options.lang);
    DesktopHost host({options.area, /*launchBrowser=*/false}, std::cout);
    HostActivity::setCurrent(&host);
    engine::HeadlessRunner runner(settings);

    ScriptRunner script(runner);
    HostScriptCommands::registerWith(script, host);
    script.setScreenshotHandler([](const std::string& path) {
        std::string error;
        engine::ScreenCapture::saveFrameAsPng(path, error);
        return error;
    });
    if (!script.loadFile(options.scriptPath, std::cerr)) return ScriptRunner::kExitScriptError;
    if (!runner.launch(app)) {
        std::cerr << "mofuta: the game failed to launch\n";
        return 1;
    }
    return script.run(std::cerr);
}

int runWindowed(const LaunchOptions& options) {
    DesktopWindow window;
    std::string error;
    if (!window.open(
            "ざっぼ",
            {static_cast<float>(options.screenWidth), static_cast<float>(options.screenHeight)},
            options.rendering, error)) {
        std::cerr << "mofuta: " << error << "\n";
        return 1;
    }
    if (!window.getRenderingNote().empty()) {
        std::cerr << "mofuta: " << window.getRenderingNote() << "\n";
    }
    GameApp app;
    app.setCurrentLanguageCode(options.lang);
    DesktopHost host({options.area, /*launchBrowser=*/true}, std::cout);
    HostActivity::setCurrent(&host);
    // The arrow keys and the mouse wheel turn the phone.
    window.addKeyCallback([&host](const SDL_KeyboardEvent& key) {
        bool held = key.type == SDL_KEYDOWN;
        if (key.keysym.sym == SDLK_LEFT) {
            host.setTurningLeft(held);
        } else if (key.keysym.sym == SDLK_RIGHT) {
            host.setTurningRight(held);
        } else {
            return false;
        }
        return true;
    });
    window.addWheelCallback([&host](const SDL_MouseWheelEvent& wheel) {
        host.turnByWheel(static_cast<float>(wheel.y));
    });
    // Behind the game view the phone shows its camera; here a street turns with the heading.
    CameraBackdrop backdrop("host/camera_street01.png");
    window.addUnderlayDrawer([&host, &backdrop](engine::SdlRenderer& renderer) {
        if (host.isInGameView()) backdrop.draw(renderer, host.gyroHeading());
    });
    return window.run(app);
}

}  // namespace

int main(int argc, char** argv) {
    std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "mofuta";
    CommandLine commandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    if (commandLine.wantsHelp()) {
        std::cout << CommandLine::usage(program);
        return 0;
    }
    if (!commandLine.ok()) {
        std::cerr << program << ": " << commandLine.error() << "\n\n"
                  << CommandLine::usage(program);
        return 2;
    }
    const LaunchOptions& options = commandLine.options();
    LaunchOptions::setCurrent(options);
    applyToServices(options, executableDirectory(argc > 0 ? argv[0] : "mofuta"));
    if (options.headless) return runHeadless(options);
    return runWindowed(options);
}
