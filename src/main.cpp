#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "bridges/HostActivity.h"
#include "engine/core/RandomSource.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/nodes/ScreenCapture.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/SdlRenderer.h"
#include "host/CameraBackdrop.h"
#include "host/CommandLine.h"
#include "host/DesktopControls.h"
#include "host/DesktopHost.h"
#include "host/DesktopWindow.h"
#include "host/GameControllerInput.h"
#include "host/HostScriptCommands.h"
#include "host/ScriptRunner.h"
#include "host/SessionRecorder.h"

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

// Where `screenshot FILE` writes: FILE itself when absolute, otherwise below the screenshot
// folder asked for, or the writable directory.
std::filesystem::path screenshotPath(const LaunchOptions& options, const std::string& file) {
    const std::filesystem::path path(file);
    if (path.is_absolute()) return path;
    const std::string base = !options.screenshotsDir.empty()
                                 ? options.screenshotsDir
                                 : engine::FileUtils::getInstance().getWritablePath();
    return std::filesystem::path(base) / path;
}

// Saves the frame, making the folders on the way; the error text, empty on success.
std::string saveScreenshot(const std::filesystem::path& path) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return "cannot make " + path.parent_path().string() + ": " + ec.message();
    std::string error;
    engine::ScreenCapture::saveFrameAsPng(path.string(), error);
    return error;
}

// The recorder of this session when one was asked for; nothing with an error message when its
// file cannot be written.
std::unique_ptr<SessionRecorder> openRecorder(const LaunchOptions& options, bool& failed) {
    failed = false;
    if (options.recordPath.empty()) return nullptr;
    auto recorder = std::make_unique<SessionRecorder>(
        options.recordPath, options, engine::SettingsStore::getInstance().getFilePath());
    if (recorder->ok()) return recorder;
    std::cerr << "mofuta: cannot write the recording " << options.recordPath << "\n";
    failed = true;
    return nullptr;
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
    bool recorderFailed = false;
    std::unique_ptr<SessionRecorder> recorder = openRecorder(options, recorderFailed);
    if (recorderFailed) return ScriptRunner::kExitScriptError;
    if (recorder) {
        runner.setObserver(recorder.get());
        script.setCommandObserver(
            [&recorder](const ScriptRunner::Arguments& words) { recorder->onHostCommand(words); });
    }
    script.setScreenshotHandler([&options](const std::string& path) {
        return saveScreenshot(screenshotPath(options, path));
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
            options.lang == "ja" ? "ざっぼ" : "Zabbo",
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
    DesktopHost host({options.area, /*launchBrowser=*/true, /*desktopControls=*/true}, std::cout);
    HostActivity::setCurrent(&host);
    bool recorderFailed = false;
    std::unique_ptr<SessionRecorder> recorder = openRecorder(options, recorderFailed);
    if (recorderFailed) return 2;
    if (recorder) {
        window.setObserver(recorder.get());
        window.useFrameClock(static_cast<double>(*options.startTime));
    }
    DesktopControls::attach(window, host, recorder.get());
    GameControllerInput controller(window, host, recorder.get());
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
    LaunchOptions options = commandLine.options();
    if (!options.recordPath.empty()) SessionRecorder::fixChanceAndTime(options);
    LaunchOptions::setCurrent(options);
    applyToServices(options, executableDirectory(argc > 0 ? argv[0] : "mofuta"));
    if (options.headless) return runHeadless(options);
    return runWindowed(options);
}
