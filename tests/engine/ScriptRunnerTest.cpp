/*
 * Runs short text scripts through ScriptRunner on a HeadlessRunner and checks what the app hears,
 * how frames and the wall clock advance, and which status and messages come back. The fixture's
 * run first loads the whole text, then launches the app and then plays the steps, so a malformed
 * line ends it before launch. RecordingApp turns input and background changes into log entries.
 * Expected frame counts follow from 60 frames per second of waiting or dragging. The later tests
 * plug in handlers and commands of their own.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/WallClock.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerMouse.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "host/ScriptRunner.h"

using namespace engine;

namespace {

// Records the input its scene hears and stops the frame loop in the background.
class RecordingApp : public Application {
  public:
    bool applicationDidFinishLaunching() override {
        Scene* scene = Scene::create();
        auto* touches = EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](Touch* touch, Event*) {
            log.push_back("began " + describe(touch->getLocation()));
            // Claims the touch; without this the moved and ended callbacks would not be called.
            return true;
        };
        // Counted and not logged, because a drag sends one move per frame and would flood the log.
        touches->onTouchMoved = [this](Touch*, Event*) { ++moves; };
        touches->onTouchEnded = [this](Touch* touch, Event*) {
            log.push_back("ended " + describe(touch->getLocation()));
        };
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyPressed = [this](KeyCode code, Event*) {
            if (code == KeyCode::Enter) log.push_back("enter down");
        };
        keys->onKeyReleased = [this](KeyCode code, Event*) {
            // Back is logged on release alone, so "key back" gives one entry, while Enter gives
            // one for each direction.
            log.push_back(code == KeyCode::Back ? "back" : "enter up");
        };
        auto* wheel = EventListenerMouse::create();
        wheel->onMouseScroll = [this](float notches, const Vec2& at, Event*) {
            // The cast makes the entry read "-2"; to_string on the float itself would give
            // "-2.000000".
            log.push_back("wheel " + describe(at) + " " +
                          std::to_string(static_cast<int>(notches)));
        };
        EventDispatcher& dispatcher = Director::getInstance().getEventDispatcher();
        dispatcher.addEventListenerWithSceneGraphPriority(touches, scene);
        dispatcher.addEventListenerWithSceneGraphPriority(keys, scene);
        dispatcher.addEventListenerWithSceneGraphPriority(wheel, scene);
        Director::getInstance().runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {
        log.push_back("background");
        // With the animation stopped, waiting in the background adds no frames. The matching
        // startAnimation on return makes them count again.
        Director::getInstance().stopAnimation();
    }
    void applicationWillEnterForeground() override {
        log.push_back("foreground");
        Director::getInstance().startAnimation();
    }

    static std::string describe(const Vec2& p) {
        std::ostringstream out;
        // A stream prints whole floats without decimals, so the expected entries can read
        // "320,568".
        out << p.x << "," << p.y;
        return out.str();
    }

    std::vector<std::string> log;
    int moves = 0;
};

class EngineScriptRunnerTest : public ::testing::Test {
  protected:
    // script_ works on runner_, so runner_ must be declared before it. app_ comes first of all and
    // is therefore destroyed last, after the runner that launched it.
    EngineScriptRunnerTest() : runner_(settings()), script_(runner_) {}

    static HeadlessRunner::Settings settings() {
        HeadlessRunner::Settings s;
        // A fixed start time lets the tests state the wall clock's final value exactly.
        s.startTime = 1'700'000'000;
        return s;
    }

    // Loads and runs `text`; the exit status, with the messages in errors_.
    int run(const std::string& text) {
        // A script that fails to load returns here, before the app is launched, and the reason is
        // already in errors_.
        if (!script_.load(text, "test.txt", errors_)) return ScriptRunner::kExitScriptError;
        EXPECT_TRUE(runner_.launch(app_));
        return script_.run(errors_);
    }

    RecordingApp app_;
    HeadlessRunner runner_;
    ScriptRunner script_;
    // Messages pile up across runs within a test, so a test that checks a second message has to
    // empty this first or use its own stream.
    std::ostringstream errors_;
};

TEST_F(EngineScriptRunnerTest, WaitsAndTapsReachTheSceneOnTheVirtualClock) {
    // Covers the input commands in one go, along with a comment line, a comment after a command
    // and a blank line, none of which may disturb the steps.
    EXPECT_EQ(run("# a comment line\n"
                  "wait 1\n"
                  "tap 320 568   # the centre\n"
                  "\n"
                  "drag 10 20 110 20 0.1\n"
                  "scroll 30 40 -2\n"
                  "key back\n"
                  "key enter down\n"
                  "wait 0.5\n"
                  "key enter up\n"),
              0);
    EXPECT_EQ(app_.log, (std::vector<std::string>{"began 320,568", "ended 320,568", "began 10,20",
                                                  "ended 110,20", "wheel 30,40 -2", "back",
                                                  "enter down", "enter up"}));
    EXPECT_EQ(app_.moves, 6);  // one a frame for 0.1 s
    // 60 + 6 + 30 frames.
    EXPECT_EQ(Director::getInstance().getTotalFrames(), 96u);
    // 96 frames at 60 per second move the clock by 1.6 s. The tap, scroll and key lines take no
    // frame, or the count would be higher.
    EXPECT_DOUBLE_EQ(WallClock::getInstance().now(), 1'700'000'000 + 96.0 / 60);
    EXPECT_TRUE(errors_.str().empty());
}

TEST_F(EngineScriptRunnerTest, ClockMovesTheWallClockOnlyAndBackgroundStopsFrames) {
    EXPECT_EQ(run("wait 0.5\nbackground\nwait 2\nclock +3600\nforeground\nwait 1\n"), 0);
    EXPECT_EQ(app_.log, (std::vector<std::string>{"background", "foreground"}));
    // 30 frames for the first wait and 60 for the last; the two seconds in the background add
    // none.
    EXPECT_EQ(Director::getInstance().getTotalFrames(), 90u);  // none while away
    // The waits add up to 3.5 s of wall time, the one in the background included, and the clock
    // line adds 3600. The expected value holds 3 because whole seconds drop the half.
    EXPECT_EQ(WallClock::getInstance().nowSeconds(), 1'700'000'000 + 3600 + 3);
}

TEST_F(EngineScriptRunnerTest, BadLinesStopTheRunBeforeAnythingRuns) {
    struct Case {
        std::string script;
        std::string message;
    };
    const std::string kWaitUsage = "wait SECONDS (0 to 3600; longer absences: clock)";
    const Case cases[] = {
        {"wait 1\nfrobnicate 3\n", "test.txt:2: unknown command 'frobnicate'"},
        {"wait\n", "test.txt:1: malformed line, expected: " + kWaitUsage},
        {"wait -1\n", "test.txt:1: malformed line, expected: " + kWaitUsage},
        {"wait 3601\n", "test.txt:1: malformed line, expected: " + kWaitUsage},
        {"tap 1\n", "test.txt:1: malformed line, expected: tap X Y"},
        {"tap 1 y\n", "test.txt:1: malformed line, expected: tap X Y"},
        {"\n\ndrag 1 2 3\n", "test.txt:3: malformed line, expected: drag X1 Y1 X2 Y2 [SECONDS]"},
        {"scroll 1 2\n",
         "test.txt:1: malformed line, expected: scroll X Y NOTCHES (at most 1000 either way)"},
        {"key home\n", "test.txt:1: malformed line, expected: key back, or key enter down|up"},
        {"key enter\n", "test.txt:1: malformed line, expected: key back, or key enter down|up"},
        {"clock soon\n", "test.txt:1: malformed line, expected: clock +SECONDS"},
        {"quit now\n", "test.txt:1: malformed line, expected: quit"},
        {"tap \"1 2\n", "test.txt:1: a quote is left open"},
    };
    for (const Case& c : cases) {
        // Each case gets a new stream, so its message can be compared whole, while script_ is
        // reused after every failed load.
        std::ostringstream errors;
        EXPECT_FALSE(script_.load(c.script, "test.txt", errors)) << c.script;
        EXPECT_EQ(errors.str(), c.message + "\n");
    }
    EXPECT_EQ(Director::getInstance().getTotalFrames(), 0u);
}

// The tap is well formed and passes loading; it fails when reached, as the app is then in the
// background. The log shows that the line before it did run.
TEST_F(EngineScriptRunnerTest, MisplacedLinesFailWhenTheyAreReached) {
    EXPECT_EQ(run("wait 0.1\nbackground\ntap 1 1\nwait 1\n"), 2);
    EXPECT_EQ(errors_.str(), "test.txt:3: tap: the app is in the background\n");
    EXPECT_EQ(app_.log, (std::vector<std::string>{"background"}));
}

TEST_F(EngineScriptRunnerTest, QuitEndsTheRunAndLaterLinesDoNotRun) {
    EXPECT_EQ(run("wait 0.1\nquit\nwait 10\n"), 0);
    // 0.1 s is 6 frames. The wait after quit would have added 600 more.
    EXPECT_EQ(Director::getInstance().getTotalFrames(), 6u);
}

TEST_F(EngineScriptRunnerTest, ScreenshotWithoutADrawingBuildFailsWithItsOwnStatus) {
    EXPECT_EQ(run("screenshot out.png\nwait 1\n"), ScriptRunner::kExitCannotDraw);
    EXPECT_EQ(errors_.str(), "test.txt:1: screenshot: this build cannot draw frames yet\n");

    std::vector<std::string> saved;
    // The handler gets the path and returns an error message. Here it returns none, so the step
    // succeeds.
    script_.setScreenshotHandler([&](const std::string& path) {
        saved.push_back(path);
        return std::string();
    });
    // Uses load and script_.run directly, since the fixture's run would launch the app a second
    // time. The quotes keep a path with a space together as one argument.
    ASSERT_TRUE(script_.load("screenshot \"my shot.png\"\n", "test.txt", errors_));
    EXPECT_EQ(script_.run(errors_), 0);
    EXPECT_EQ(saved, (std::vector<std::string>{"my shot.png"}));
}

TEST_F(EngineScriptRunnerTest, TextsGoThroughTheirHandlerAndItsErrorEndsTheRun) {
    EXPECT_EQ(run("texts out.txt\nwait 1\n"), ScriptRunner::kExitCannotDraw);
    EXPECT_EQ(errors_.str(), "test.txt:1: texts: this run cannot write texts\n");

    std::vector<std::string> written;
    script_.setTextsHandler([&](const std::string& path) {
        written.push_back(path);
        return path == "full.txt" ? std::string("cannot write full.txt") : std::string();
    });
    // Clears the message of the first run, which would otherwise still stand before the one
    // expected below.
    errors_.str("");
    ASSERT_TRUE(
        script_.load("texts a.txt\ntexts full.txt\ntexts never.txt\n", "test.txt", errors_));
    EXPECT_EQ(script_.run(errors_), ScriptRunner::kExitCannotDraw);
    // full.txt is recorded because the handler stores the path before it reports its error.
    // never.txt is missing because that error ends the run.
    EXPECT_EQ(written, (std::vector<std::string>{"a.txt", "full.txt"}));
    EXPECT_EQ(errors_.str(), "test.txt:2: texts: cannot write full.txt\n");
    EXPECT_FALSE(script_.load("texts\n", "test.txt", errors_));
}

TEST_F(EngineScriptRunnerTest, RegisteredCommandsParseAndRunTheirArguments) {
    std::vector<std::string> areas;
    // The outer function is called while the script loads and checks the arguments; the step it
    // returns is carried out later, during the run. Commands must therefore be registered before
    // the script is loaded.
    script_.registerCommand("area", [&](const ScriptRunner::Arguments& args) {
        if (args.size() != 1) return ScriptStep::malformed("area NAME");
        // The name is copied into the step because the step outlives this call. areas can be held
        // by reference, as it lives until the test ends.
        return ScriptStep::run([&areas, name = args[0]] { areas.push_back(name); });
    });
    EXPECT_EQ(run("area 渋谷区\narea \"New York\"\n"), 0);
    EXPECT_EQ(areas, (std::vector<std::string>{"渋谷区", "New York"}));
    std::ostringstream errors;
    EXPECT_FALSE(script_.load("area\n", "test.txt", errors));
    // The usage text given to malformed ends up in the same kind of message as for the built-in
    // commands.
    EXPECT_EQ(errors.str(), "test.txt:1: malformed line, expected: area NAME\n");
}

TEST_F(EngineScriptRunnerTest, AGameThatEndsItselfEndsTheRun) {
    script_.registerCommand("end-game", [](const ScriptRunner::Arguments&) {
        return ScriptStep::run([] { Director::getInstance().end(); });
    });
    // Ending the game counts as a normal end with status 0, though a message is still written. The
    // 6 frames below come from the first wait; the last one would have added 300.
    EXPECT_EQ(run("wait 0.1\nend-game\nwait 5\n"), 0);
    EXPECT_EQ(Director::getInstance().getTotalFrames(), 6u);
    EXPECT_EQ(errors_.str(), "test.txt:2: the game ended itself\n");
}

}  // namespace
