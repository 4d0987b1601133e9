// The game in a page: the browser's animation frames drive the window, the page's script
// (library_mofuta.js) calls back through the functions exported at the end. Nothing here
// waits: a frame is a callback, a transfer completes by callback, a save is written and then
// copied to the browser's storage.
#include <cxxabi.h>
#include <emscripten.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/GameApp.h"
#include "bridges/HostActivity.h"
#include "engine/core/Director.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Scene.h"
#include "engine/core/WallClock.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/FontCache.h"
#include "engine/render/SdlRenderer.h"
#include "host/CameraBackdrop.h"
#include "host/CommandLine.h"
#include "host/DesktopControls.h"
#include "host/HostScriptCommands.h"
#include "host/MilestoneCommand.h"
#include "host/QueuedScriptTarget.h"
#include "host/ScriptRunner.h"
#include "host/web/FetchTransfers.h"
#include "host/web/WebHost.h"
#include "host/web/WebPage.h"
#include "host/web/WebScriptTarget.h"
#include "host/web/WebStorage.h"
#include "host/web/WebWindow.h"

namespace {

// Where the page keeps the game's files and the player's data (the page mounts both).
constexpr const char* kAssetsFolder = "/assets";
constexpr const char* kDataFolder = "/data/";
// A stepped page plays its script for about this long an animation frame, so that the page
// stays responsive however long the script's waits are.
constexpr double kScriptMillisecondsPerAnimationFrame = 12;

// Cost of the frames since the page last asked.
struct FrameCost {
    long steps = 0;
    double stepMs = 0;
    long draws = 0;
    double drawMs = 0;
    // Waiting for the browser to have drawn what a stepped page gave it.
    double drawnMs = 0;
};

// Everything the page keeps between animation frames; made once, never destroyed (a page
// ends without unwinding).
struct WebGame {
    LaunchOptions options;
    bool stepped = false;
    GameApp app;
    std::unique_ptr<WebHost> host;
    WebWindow window;
    std::unique_ptr<CameraBackdrop> backdrop;
    std::unique_ptr<WebScriptTarget> scriptTarget;
    std::unique_ptr<QueuedScriptTarget> queue;
    std::unique_ptr<ScriptRunner> script;
    bool scriptRunning = false;
    bool firstFrameTold = false;
    long framesRun = 0;
    FrameCost cost;
};

WebGame* game = nullptr;

void fail(const std::string& message) {
    std::cerr << "mofuta: " << message << "\n";
    EM_ASM(
        {
            if (Module.mofutaFail) Module.mofutaFail(UTF8ToString($0));
        },
        message.c_str());
}

// The next frame of a stepped transfer waits for it, as a headless frame does: a reply comes in
// the frame after its request, on any machine.
bool mayStepFrame() {
    return engine::HttpClient::transfersInFlight() == 0;
}

void playScript() {
    const double deadline = emscripten_get_now() + kScriptMillisecondsPerAnimationFrame;
    while (game->scriptRunning && emscripten_get_now() < deadline) {
        if (game->queue->isBusy()) {
            const double before = emscripten_get_now();
            const int64_t played = game->queue->play(1);
            game->cost.stepMs += emscripten_get_now() - before;
            game->cost.steps += played;
            if (played == 0 && game->queue->isBusy()) break;  // a transfer is in flight
            continue;
        }
        std::ostringstream errors;
        std::optional<int> status = game->script->resume(errors);
        if (!errors.str().empty()) std::cerr << errors.str();
        if (status) {
            game->scriptRunning = false;
            WebPage::scriptFinished(*status);
        }
    }
}

void animationFrame() {
    const double before = emscripten_get_now();
    if (game->stepped) {
        if (game->scriptRunning) playScript();
        // The page's own work, then the wait for the browser's drawing of it (elsewhere: the
        // GPU, or a processor standing in for one): together the whole frame, as a native frame
        // drawn by the processor holds it.
        const double drawStart = emscripten_get_now();
        game->window.redraw(game->app);
        const double submitted = emscripten_get_now();
        game->window.waitUntilDrawn();
        game->cost.drawMs += submitted - drawStart;
        game->cost.drawnMs += emscripten_get_now() - submitted;
        ++game->cost.draws;
    } else {
        const long framesBefore = game->framesRun;
        if (!game->window.animationFrame(game->app, before / 1000)) {
            emscripten_cancel_main_loop();
            game->window.stop(game->app);
            return;
        }
        game->cost.steps += game->framesRun - framesBefore;
        game->cost.stepMs += emscripten_get_now() - before;
    }
    if (!game->firstFrameTold) {
        game->firstFrameTold = true;
        WebPage::firstFrameDrawn();
    }
}

// The program's arguments without the page's own, which CommandLine does not know.
std::vector<std::string> programArguments(int argc, char** argv, bool& stepped) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--stepped") {
            stepped = true;
        } else {
            arguments.emplace_back(argv[i]);
        }
    }
    return arguments;
}

bool startGame() {
    const LaunchOptions& options = game->options;
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(options.assetsDir.empty() ? kAssetsFolder : options.assetsDir);
    files.setWritablePath(options.dataDir.empty() ? kDataFolder : options.dataDir);
    if (options.seed) engine::RandomSource::getInstance().seed(*options.seed);
    WebStorage::install();
    const engine::Size screen(static_cast<float>(options.screenWidth),
                              static_cast<float>(options.screenHeight));
    std::string error;
    if (!game->window.open(screen, error)) {
        fail(error);
        return false;
    }
    const double start = options.startTime ? static_cast<double>(*options.startTime)
                                           : engine::WallClock::getInstance().now();
    // A stepped page runs on the game's own clock, as a headless run does; a page given a start
    // time runs on a frame clock from there.
    if (game->stepped || options.startTime) game->window.useFrameClock(start, !game->stepped);
    game->app.setCurrentLanguageCode(options.lang);
    game->host = std::make_unique<WebHost>(
        DesktopHost::Settings{options.area, /*launchBrowser=*/true, /*desktopControls=*/true},
        std::cout);
    HostActivity::setCurrent(game->host.get());
    // Behind the game view the phone shows its camera; here a street turns with the heading.
    game->backdrop = std::make_unique<CameraBackdrop>("host/camera_street01.png");
    game->window.addUnderlayDrawer([](engine::SdlRenderer& renderer) {
        if (game->host->isInGameView() && !game->host->isCameraShowing()) {
            game->backdrop->draw(renderer, game->host->gyroHeading());
        }
    });
    game->window.addFrameCallback([](double) { ++game->framesRun; });
    DesktopControls::attach(game->window, *game->host, nullptr);
    if (!game->window.start(game->app)) {
        fail("the game failed to launch");
        return false;
    }
    game->scriptTarget = std::make_unique<WebScriptTarget>(game->window, game->app);
    game->queue = std::make_unique<QueuedScriptTarget>(*game->scriptTarget, mayStepFrame);
    WebPage::listenForVisibility();
    WebPage::listenForOrientation();
    WebPage::listenForBack();
    return true;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void mofuta_web_visibility(int hidden) {
    if (game == nullptr) return;
    game->window.setPageHidden(game->app, hidden != 0);
    if (game->host) game->host->setPageHidden(hidden != 0);
}

// The camera's picture shows behind the canvas (1) or no longer (0): the street painted in its
// place steps aside and the canvas lets it through.
EMSCRIPTEN_KEEPALIVE void mofuta_web_camera(int showing) {
    if (game == nullptr || !game->host) return;
    game->host->cameraShowing(showing != 0);
    game->window.setSeeThrough(showing != 0);
}

EMSCRIPTEN_KEEPALIVE void mofuta_web_rest_arrived() {
    // Fonts opened so far were the cut ones: the whole ones are opened from now on.
    engine::FontCache::getInstance().reopenFromNow();
    if (game != nullptr) game->window.holdInput(false);
}

EMSCRIPTEN_KEEPALIVE void mofuta_web_located(const char* area) {
    if (game != nullptr && game->host) game->host->located(area != nullptr ? area : "");
}

EMSCRIPTEN_KEEPALIVE void mofuta_web_persisted(const char* error) {
    WebStorage::persisted(error != nullptr ? error : "");
}

EMSCRIPTEN_KEEPALIVE void mofuta_web_fetch_done(int id, int status, const char* body, int length,
                                                const char* error) {
    if (FetchTransfers* transfers = FetchTransfers::current()) {
        transfers->finish(id, status, body != nullptr ? std::string(body, length) : std::string(),
                          error != nullptr ? error : "");
    }
}

// One orientation event: its compass heading and alpha in degrees (NaN where it has none).
EMSCRIPTEN_KEEPALIVE void mofuta_web_orientation(double compassDegrees, double alphaDegrees,
                                                 int absolute) {
    if (game != nullptr && game->host) {
        game->host->orientationRead(compassDegrees, alphaDegrees, absolute != 0);
    }
}

// The browser's back: the game's back key. 1 when it ended the game (the title's back).
EMSCRIPTEN_KEEPALIVE int mofuta_web_back() {
    if (game == nullptr) return 0;
    game->window.sendBackKey();
    return engine::Director::getInstance().isEnded() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE double mofuta_web_heading() {
    return game != nullptr && game->host ? game->host->gyroHeading() : 0;
}

// DeviceHeading's source: 0 none (the keys turn), 1 relative alpha, 2 absolute, 3 compass.
EMSCRIPTEN_KEEPALIVE int mofuta_web_heading_source() {
    return game != nullptr && game->host ? static_cast<int>(game->host->deviceHeading().source())
                                         : 0;
}

// Starts `text` as the stepped page's script: 0 when it started, 2 when it is not a script
// (the console says why), 1 when the page is not stepped or a script is running.
EMSCRIPTEN_KEEPALIVE int mofuta_web_run_script(const char* text) {
    if (game == nullptr || !game->stepped || game->scriptRunning) return 1;
    game->script = std::make_unique<ScriptRunner>(*game->queue);
    HostScriptCommands::registerWith(*game->script, *game->host);
    MilestoneCommand::registerWith(*game->script, nullptr);
    std::ostringstream errors;
    if (!game->script->load(text, "the page's script", errors)) {
        std::cerr << errors.str();
        return ScriptRunner::kExitScriptError;
    }
    game->script->begin();
    game->scriptRunning = true;
    return 0;
}

// The running scene's class, "" before the first.
EMSCRIPTEN_KEEPALIVE const char* mofuta_web_scene() {
    static std::string name;
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (scene == nullptr) return "";
    int status = 0;
    char* readable = abi::__cxa_demangle(typeid(*scene).name(), nullptr, nullptr, &status);
    name = status == 0 && readable != nullptr ? readable : typeid(*scene).name();
    std::free(readable);
    return name.c_str();
}

EMSCRIPTEN_KEEPALIVE double mofuta_web_frames() {
    return game != nullptr ? static_cast<double>(game->framesRun) : 0;
}

// A design point on the canvas: its x (`axis` 0) or its y (1), in canvas pixels.
EMSCRIPTEN_KEEPALIVE double mofuta_web_design_to_canvas(double x, double y, int axis) {
    if (game == nullptr) return 0;
    const engine::Vec2 point =
        game->window.designToCanvas({static_cast<float>(x), static_cast<float>(y)});
    return axis == 0 ? point.x : point.y;
}

// The cost of the frames since the last call, as JSON.
EMSCRIPTEN_KEEPALIVE const char* mofuta_web_frame_stats() {
    static std::string text;
    if (game == nullptr) return "{}";
    const FrameCost cost = game->cost;
    game->cost = FrameCost{};
    std::ostringstream json;
    json << "{\"steps\":" << cost.steps
         << ",\"stepMs\":" << (cost.steps > 0 ? cost.stepMs / cost.steps : 0)
         << ",\"draws\":" << cost.draws
         << ",\"drawMs\":" << (cost.draws > 0 ? cost.drawMs / cost.draws : 0)
         << ",\"drawnMs\":" << (cost.draws > 0 ? cost.drawnMs / cost.draws : 0) << "}";
    text = json.str();
    return text.c_str();
}

}  // extern "C"

int main(int argc, char** argv) {
    game = new WebGame;
    CommandLine commandLine(programArguments(argc, argv, game->stepped));
    if (!commandLine.ok()) {
        fail("the page's address asks for something the game cannot do: " + commandLine.error());
        return 2;
    }
    game->options = commandLine.options();
    LaunchOptions::setCurrent(game->options);
    if (!startGame()) return 1;
    // Until the rest of the game's files arrive only the title can be seen: touches wait.
    if (!game->stepped) game->window.holdInput(true);
    emscripten_set_main_loop(animationFrame, 0, 0);
    return 0;
}
