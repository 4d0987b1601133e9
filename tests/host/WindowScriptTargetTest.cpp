// The demo's window plays a script frame for frame as a headless run does, and keeps the
// visitor's own input out of it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "app/GameApp.h"
#include "bridges/HostActivity.h"
#include "engine/core/Director.h"
#include "engine/core/RandomSource.h"
#include "engine/core/WallClock.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/platform/FileUtils.h"
#include "host/DesktopHost.h"
#include "host/DesktopWindow.h"
#include "host/HostScriptCommands.h"
#include "host/PushedSdlEvents.h"
#include "host/ScratchDirectory.h"
#include "host/ScriptRunner.h"
#include "host/TouchRecordingApp.h"
#include "host/WindowScriptTarget.h"
#include "host/WindowTestSupport.h"

namespace {

// Both runs start from this time and seed, so anything the game takes from the clock or the random
// source can match between the two saves.
constexpr int64_t kStartTime = 1767225600;
constexpr uint64_t kSeed = 7;

// Start, the review prize tapped away, the opening story's first lines, a drag across the
// field, and the trip to the background that saves.
constexpr const char* kScript = R"(wait 0.5
tap 313 645
wait 1.5
tap 320 568
wait 1
tap 320 120
wait 0.4
drag 100 300 200 260 0.1
wait 0.3
background
)";

// A missing file reads as an empty string, so a caller comparing two files must first check that
// one has contents.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The folder has to exist before the game saves, as a store can't write into a missing one.
void useDataFolder(const std::string& folder) {
    std::filesystem::create_directories(folder);
    engine::FileUtils::getInstance().setWritablePath(folder);
    engine::FileUtils::getInstance().setResourceRoot(MOFUTA_TEST_ASSET_DIR);
}

// Runs each test with no display or sound device and clears the engine's singletons before and
// after it, since they outlive the app and window that a test creates.
class WindowScriptTargetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The drivers are chosen before a test opens its window; the last argument replaces a
        // value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        forgetTheGame();
    }
    void TearDown() override {
        // A failed ASSERT leaves the test early and skips its own reset, so the pointer to the
        // test's local host is cleared here as well.
        HostActivity::setCurrent(nullptr);
        forgetTheGame();
        engine::WallClock::getInstance().useReal();
    }

    // The script played on `target` for `app`, its exit status.
    static int play(ScriptTarget& target, DesktopHost& host, const std::string& text) {
        ScriptRunner script(target);
        // The host's commands are registered before the text is loaded, in the same order as in
        // the headless run.
        HostScriptCommands::registerWith(script, host);
        std::ostringstream errors;
        EXPECT_TRUE(script.load(text, "test", errors)) << errors.str();
        const int status = script.run(errors);
        EXPECT_EQ(status, 0) << errors.str();
        return status;
    }

    ScratchDirectory dir;
    std::ostringstream console;
};

}  // namespace

// Plays one script twice from the same time and seed, first headless and then in a window, each
// with its own data folder, and compares the clocks and the saved files.
TEST_F(WindowScriptTargetTest, AScriptInTheWindowLeavesTheSaveAHeadlessRunLeaves) {
    double headlessEnd = 0;
    double windowEnd = 0;
    const std::string headlessData = dir.file("headless");
    useDataFolder(headlessData);
    {
        GameApp app;
        app.setCurrentLanguageCode("ja");
        DesktopHost host({"渋谷区", /*launchBrowser=*/false}, console);
        HostActivity::setCurrent(&host);
        engine::HeadlessRunner::Settings settings;
        settings.startTime = static_cast<double>(kStartTime);
        settings.seed = kSeed;
        engine::HeadlessRunner runner(settings);
        ASSERT_TRUE(runner.launch(app));
        ScriptRunner script(runner);
        HostScriptCommands::registerWith(script, host);
        std::ostringstream errors;
        ASSERT_TRUE(script.load(kScript, "test", errors)) << errors.str();
        ASSERT_EQ(script.run(errors), 0) << errors.str();
        headlessEnd = engine::WallClock::getInstance().now();
        HostActivity::setCurrent(nullptr);
    }
    // The first run's scene, listeners and music live in singletons and would otherwise carry over
    // into the window run.
    forgetTheGame();

    const std::string windowData = dir.file("window");
    useDataFolder(windowData);
    // The headless runner got its seed through its settings; here it is set by hand, before the
    // app exists.
    engine::RandomSource::getInstance().seed(kSeed);
    {
        GameApp app;
        app.setCurrentLanguageCode("ja");
        DesktopHost host({"渋谷区", /*launchBrowser=*/false}, console);
        HostActivity::setCurrent(&host);
        DesktopWindow window;
        std::string error;
        ASSERT_TRUE(
            window.open("test", engine::Size(320, 568), engine::WindowRendering::Automatic, error))
            << error;
        // The clock and the input switch are set before start, so that they hold from the first
        // frame.
        window.useFrameClock(static_cast<double>(kStartTime));
        window.setPlayerInput(false);
        ASSERT_TRUE(window.start(app));
        WindowScriptTarget target(window, app);
        play(target, host, kScript);
        windowEnd = engine::WallClock::getInstance().now();
        window.stop(app);
        HostActivity::setCurrent(nullptr);
    }

    // The same frames: 3.8 s of the game's clock, however long the window took to show them.
    EXPECT_NEAR(headlessEnd - kStartTime, 3.8, 1e-6);
    // Compared exactly: the waits of 0.5, 1.5, 1, 0.4 and 0.3 s plus the 0.1 s drag make up the
    // 3.8 s, and one frame more or less in either run would show.
    EXPECT_EQ(windowEnd, headlessEnd);

    const std::string headlessSave = readFile(headlessData + "/settings.json");
    ASSERT_FALSE(headlessSave.empty());
    // Two runs that both stalled early could leave equal saves, so this checks that the script got
    // far enough to mean something.
    EXPECT_NE(headlessSave.find("ev01"), std::string::npos) << "the story was reached";
    EXPECT_EQ(readFile(windowData + "/settings.json"), headlessSave);
}

TEST_F(WindowScriptTargetTest, TheVisitorsClicksNeverReachTheGameNorTimeMinimisedAndEscapeCloses) {
    TouchRecordingApp app;
    DesktopWindow window;
    std::string error;
    ASSERT_TRUE(
        window.open("test", engine::Size(320, 568), engine::WindowRendering::Automatic, error))
        << error;
    window.useFrameClock(static_cast<double>(kStartTime), /*countTimeAway=*/false);
    window.setPlayerInput(false);
    ASSERT_TRUE(window.start(app));
    WindowScriptTarget target(window, app);
    DesktopHost host({"渋谷区", /*launchBrowser=*/false}, console);
    // This click stands for the visitor's. It is queued before the script plays, and must be
    // missing from the touches recorded below.
    pushMouse(SDL_MOUSEBUTTONDOWN, 20, 20);
    pushMouse(SDL_MOUSEBUTTONUP, 20, 20);
    play(target, host, "wait 0.1\ntap 100 200\nwait 0.1\n");
    // Exactly one touch, the script's own, so the click at 20, 20 left no trace.
    EXPECT_EQ(app.began, (std::vector<engine::Vec2>{{100, 200}}));
    EXPECT_EQ(app.ended, (std::vector<engine::Vec2>{{100, 200}}));
    EXPECT_FALSE(target.hasEnded());

    // Minimised and restored: the game's clock counts only its own frames.
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // Restored 50 ms later, while the window waits for it (SDL's queue takes events from any
    // thread).
    std::thread restorer([] {
        SDL_Delay(50);
        pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    });
    target.advance(0.1);
    restorer.join();
    EXPECT_EQ(app.backgroundEntries, 1);
    EXPECT_EQ(app.foregroundEntries, 1);
    // The two waits and this advance make 0.3 s. Counting the 50 ms spent minimised would give
    // 0.35, far outside the tolerance.
    EXPECT_NEAR(engine::WallClock::getInstance().now() - kStartTime, 0.3, 1e-3);

    // Player input is off, yet Escape must still end the run.
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    target.advance(0.1);
    EXPECT_TRUE(target.hasEnded());
    EXPECT_EQ(app.backPresses, 0) << "Escape closes the demo instead";
    window.stop(app);
}
