#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "bridges/HostActivity.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/nodes/ScreenCapture.h"
#include "engine/nodes/ScreenTexts.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/SdlRenderer.h"
#include "host/AssetsLocation.h"
#include "host/CameraBackdrop.h"
#include "host/CommandLine.h"
#include "host/DemoGallery.h"
#include "host/DemoRoad.h"
#include "host/DesktopControls.h"
#include "host/DesktopHost.h"
#include "host/DesktopWindow.h"
#include "host/GameControllerInput.h"
#include "host/HostScriptCommands.h"
#include "host/HostSettings.h"
#include "host/LinkBelowFolder.h"
#include "host/MilestoneCommand.h"
#include "host/ScriptRunner.h"
#include "host/SessionRecorder.h"
#include "host/SettingsPanel.h"
#include "host/SettingsPanelControls.h"
#include "host/TemporaryFolder.h"
#include "host/WindowScriptTarget.h"

namespace {

std::string executableDirectory(const char* argv0) {
    std::error_code error;
    // The /proc link names the real binary even when the program was found through PATH or a
    // symlink; argv0 is used only when the link cannot be read.
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) self = std::filesystem::absolute(argv0);
    return self.parent_path().string();
}

// The asset folder --assets names, else the one found beside the program; false with the
// folders looked at on standard error when there is none, since the game cannot start without.
bool findAssets(LaunchOptions& options, const std::string& programDirectory,
                const std::string& program) {
    if (!options.assetsDir.empty()) return true;
    options.assetsDir = AssetsLocation::find(programDirectory, MOFUTA_INSTALLED_ASSETS);
    if (!options.assetsDir.empty()) return true;
    std::cerr << program << ": cannot find the game's assets; looked in";
    for (const std::string& folder :
         AssetsLocation::candidates(programDirectory, MOFUTA_INSTALLED_ASSETS)) {
        std::cerr << " " << folder;
    }
    std::cerr << " (--assets DIR names them)\n";
    return false;
}

void applyToServices(const LaunchOptions& options) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(options.assetsDir);
    if (!options.dataDir.empty()) files.setWritablePath(options.dataDir);
    if (options.seed) engine::RandomSource::getInstance().seed(*options.seed);
}

// The folder below which `screenshot FILE` writes: none when FILE is absolute (it is written
// where it says), otherwise the screenshot folder asked for, or the writable directory.
std::filesystem::path screenshotFolder(const LaunchOptions& options, const std::string& file) {
    if (std::filesystem::path(file).is_absolute()) return {};
    return !options.screenshotsDir.empty() ? options.screenshotsDir
                                           : engine::FileUtils::getInstance().getWritablePath();
}

// Writes `file` below its folder through `write` (which answers an error text), making the
// folders on the way; the error text, empty on success. Below its folder, a file is never
// written through a symbolic link.
std::string writeBelowFolder(const std::filesystem::path& folder, const std::string& file,
                             const std::function<std::string(const std::string&)>& write) {
    const std::filesystem::path link =
        folder.empty() ? std::filesystem::path() : LinkBelowFolder::firstLink(folder, file);
    if (!link.empty()) return "not writing through the symbolic link " + link.string();
    const std::filesystem::path path = folder / file;
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return "cannot make " + path.parent_path().string() + ": " + ec.message();
    return write(path.string());
}

std::string saveScreenshot(const std::string& path) {
    std::string error;
    engine::ScreenCapture::saveFrameAsPng(path, error);
    return error;
}

// The texts of the running scene as the last frame drew them.
std::string saveScreenTexts(const std::string& path) {
    engine::Director& director = engine::Director::getInstance();
    std::string error;
    engine::ScreenTexts::read(director.getRunningScene(), director.getVisibleSize())
        .save(path, error);
    return error;
}

// The recorder of this session when one was asked for; nothing with an error message when its
// file cannot be written.
std::unique_ptr<SessionRecorder> openRecorder(const LaunchOptions& options, bool& failed) {
    failed = false;
    // Null has two meanings for the caller, told apart by `failed`: no recording was wanted, or
    // its file could not be written.
    if (options.recordPath.empty()) return nullptr;
    auto recorder = std::make_unique<SessionRecorder>(
        options.recordPath, options, engine::SettingsStore::getInstance().getFilePath());
    if (recorder->ok()) return recorder;
    std::cerr << "mofuta: cannot write the recording " << options.recordPath << "\n";
    failed = true;
    return nullptr;
}

void applySound(const HostSettings& settings) {
    engine::AudioEngine::getInstance().setPlayerLevels(settings.musicLevel(),
                                                       settings.effectsLevel());
}

int runHeadless(const LaunchOptions& options, HostSettings& hostSettings) {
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

    // The settings work as a window's, from a script's lines; the town is asked for only
    // after `town-prompt` (a run without --area otherwise answers with the remembered town, or
    // the location error as a phone that cannot say).
    SettingsPanel panel(hostSettings, options.lang, /*showGear=*/false);
    panel.setLanguageListener([&app](const std::string& code) { app.requestLanguage(code); });
    applySound(hostSettings);
    panel.setChangeListener([&hostSettings] { applySound(hostSettings); });
    panel.serveTownsFor(host, /*ask=*/false);

    ScriptRunner script(runner);
    HostScriptCommands::registerWith(script, host);
    HostScriptCommands::registerSettingsWith(script, host, panel);
    std::unique_ptr<DemoGallery> gallery;
    if (!options.demoGalleryDir.empty()) {
        gallery = std::make_unique<DemoGallery>(options.demoGalleryDir, options.lang);
        MilestoneCommand::registerWith(
            script, [&gallery](const MilestoneCommand::Milestone& m) { return gallery->take(m); });
    } else {
        MilestoneCommand::registerWith(script, nullptr);
    }
    bool recorderFailed = false;
    std::unique_ptr<SessionRecorder> recorder = openRecorder(options, recorderFailed);
    if (recorderFailed) return ScriptRunner::kExitScriptError;
    if (recorder) {
        runner.setObserver(recorder.get());
        script.setCommandObserver(
            [&recorder](const ScriptRunner::Arguments& words) { recorder->onHostCommand(words); });
    }
    script.setScreenshotHandler([&options](const std::string& path) {
        return writeBelowFolder(screenshotFolder(options, path), path, saveScreenshot);
    });
    script.setTextsHandler([&options](const std::string& path) {
        return writeBelowFolder(screenshotFolder(options, path), path, saveScreenTexts);
    });
    if (!script.loadFile(options.scriptPath, std::cerr)) return ScriptRunner::kExitScriptError;
    if (!runner.launch(app)) {
        std::cerr << "mofuta: the game failed to launch\n";
        return 1;
    }
    const int status = script.run(std::cerr);
    if (gallery == nullptr || status != 0) return status;
    std::string error;
    if (!gallery->writeIndex(error)) {
        std::cerr << "mofuta: " << error << "\n";
        return ScriptRunner::kExitCannotDraw;
    }
    std::cout << "mofuta: the demo's gallery is " << gallery->folder() << "/"
              << DemoGallery::kIndexName << "\n";
    return 0;
}

// The game's name in the window's title bar.
std::string windowTitle(const std::string& language) {
    return language == "ja" ? "ざっぼ" : "Zabbo";
}

// The road played in the window at watching speed, the visitor's input kept out until it
// ends; then the game is theirs to play on.
int playDemoInWindow(DesktopWindow& window, GameApp& app, DesktopHost& host,
                     const LaunchOptions& options) {
    window.useFrameClock(static_cast<double>(*options.startTime), /*countTimeAway=*/false);
    window.setPlayerInput(false);
    WindowScriptTarget target(window, app);
    ScriptRunner script(target);
    HostScriptCommands::registerWith(script, host);
    const std::string title = windowTitle(options.lang);
    MilestoneCommand::registerWith(
        script, [&window, &options, &title](const MilestoneCommand::Milestone& m) {
            SDL_SetWindowTitle(window.getSdlWindow(),
                               (title + ": " + m.captionIn(options.lang)).c_str());
            return ScriptOutcome::proceed();
        });
    if (!script.loadFile(options.scriptPath, std::cerr)) return ScriptRunner::kExitScriptError;
    if (!window.start(app)) return 1;
    const int status = script.run(std::cerr);
    if (!target.hasEnded()) {
        // The road ends as the game goes to the background, which saves: it comes back.
        if (target.isInBackground()) target.enterForeground();
        std::cout << "mofuta: the demo's road is over; play on, or close the window\n";
        SDL_SetWindowTitle(window.getSdlWindow(), title.c_str());
        window.setPlayerInput(true);
        while (window.runFrame(app)) {
        }
    }
    window.stop(app);
    return status;
}

int runWindowed(LaunchOptions options, HostSettings& hostSettings) {
    // A recording replays with the town it was played in; it cannot replay a question.
    const bool recording = !options.recordPath.empty();
    if (recording && !options.area) options.area = hostSettings.town();
    DesktopWindow window;
    std::string error;
    if (!window.open(
            windowTitle(options.lang),
            {static_cast<float>(options.screenWidth), static_cast<float>(options.screenHeight)},
            options.rendering, error)) {
        std::cerr << "mofuta: " << error << "\n";
        return 1;
    }
    if (!window.getRenderingNote().empty()) {
        std::cerr << "mofuta: " << window.getRenderingNote() << "\n";
    }
    window.setFullScreen(hostSettings.isFullScreen());
    GameApp app;
    app.setCurrentLanguageCode(options.lang);
    DesktopHost host({options.area, /*launchBrowser=*/true, /*desktopControls=*/true}, std::cout);
    HostActivity::setCurrent(&host);
    // Behind the game view the phone shows its camera; here a street turns with the heading.
    CameraBackdrop backdrop("host/camera_street01.png");
    window.addUnderlayDrawer([&host, &backdrop](engine::SdlRenderer& renderer) {
        if (host.isInGameView()) backdrop.draw(renderer, host.gyroHeading());
    });
    if (options.demo) return playDemoInWindow(window, app, host, options);
    bool recorderFailed = false;
    std::unique_ptr<SessionRecorder> recorder = openRecorder(options, recorderFailed);
    if (recorderFailed) return 2;
    if (recorder) {
        window.setObserver(recorder.get());
        window.useFrameClock(static_cast<double>(*options.startTime));
    }
    SettingsPanel panel(hostSettings, options.lang, /*showGear=*/true);
    panel.setLanguageListener([&app](const std::string& code) { app.requestLanguage(code); });
    applySound(hostSettings);
    panel.setChangeListener([&hostSettings, &window] {
        applySound(hostSettings);
        window.setFullScreen(hostSettings.isFullScreen());
    });
    panel.serveTownsFor(host, /*ask=*/!recording);
    SettingsPanelControls::attach(window, panel);
    DesktopControls::attach(window, host, recorder.get());
    GameControllerInput controller(window, host, recorder.get());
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
    const std::string programDirectory = executableDirectory(argc > 0 ? argv[0] : "mofuta");
    if (!findAssets(options, programDirectory, program)) return 1;
    // The demo never touches the player's save: it plays from a folder of its own.
    std::unique_ptr<TemporaryFolder> demoData;
    if (options.demo) {
        demoData = std::make_unique<TemporaryFolder>("mofuta-demo-");
        if (demoData->path().empty()) {
            std::cerr << program << ": cannot make a data folder for the demo\n";
            return 1;
        }
        options = DemoRoad::optionsFor(options, options.assetsDir, demoData->path());
    }
    if (!options.recordPath.empty()) SessionRecorder::fixChanceAndTime(options);
    LaunchOptions::setCurrent(options);
    applyToServices(options);
    HostSettings hostSettings(engine::FileUtils::getInstance().getWritablePathUnmade());
    if (!hostSettings.setAsidePath().empty()) {
        std::cerr << program << ": the window settings could not be read; kept them as "
                  << hostSettings.setAsidePath() << " and started from the defaults\n";
    }
    // The language the player chose in the settings, unless --lang says otherwise; one chosen
    // during the run takes over from the next title all the same.
    if (!options.languageGiven && !options.demo && hostSettings.language()) {
        options.lang = *hostSettings.language();
        LaunchOptions::setCurrent(options);
    }
    if (options.headless) return runHeadless(options, hostSettings);
    return runWindowed(options, hostSettings);
}
