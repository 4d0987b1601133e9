#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/GameApp.h"
#include "bridges/HostActivity.h"
#include "data/MainData.h"
#include "data/ObjectLoader.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/RandomSource.h"
#include "engine/core/WallClock.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/View.h"
#include "host/DesktopHost.h"
#include "host/DesktopWindow.h"
#include "host/GameControllerInput.h"
#include "host/PushedSdlEvents.h"
#include "host/ScratchDirectory.h"
#include "host/TouchRecordingApp.h"
#include "host/VirtualController.h"
#include "host/WindowTestSupport.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"
#include "scenes/maingame/PaperBallPlayer.h"

using engine::Vec2;

namespace {

constexpr int64_t kStartTime = 1767225600;  // 2026-01-01 00:00 UTC
// Pointer travel in one frame with a stick pushed all the way.
constexpr float kFullStickStep = GameControllerInput::kPointerPointsPerSecond / 60;
constexpr float kTwoPi = 6.283185307f;

// A window without a display (half the phone's screen: a pixel is two design points) with a
// controller input, stepped on the frame clock so that every frame lasts exactly 1/60 s.
class ControllerWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The offscreen window never has the focus that controllers otherwise wait for.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        forgetTheGame();
        HostActivity::setCurrent(&host);
    }
    void TearDown() override {
        HostActivity::setCurrent(nullptr);
        forgetTheGame();
        engine::WallClock::getInstance().useReal();
    }

    // Runs `app` until the window closes at frame `lastFrame`; `script(frame)` runs at the
    // start of each frame (what it does to the controller arrives with the next frame's
    // events), `inspect()` is there for looking at the controller while it lives.
    void run(engine::Application& app, int lastFrame, const std::function<void(int)>& script) {
        DesktopWindow window;
        std::string error;
        ASSERT_TRUE(
            window.open("test", engine::Size(320, 568), engine::WindowRendering::Automatic, error))
            << error;
        window.useFrameClock(static_cast<double>(kStartTime));
        int frame = 0;
        window.addFrameCallback([&](double) {
            ++frame;
            script(frame);
            if (frame == lastFrame) pushQuit();
        });
        GameControllerInput input(window, host);
        controller = &input;
        EXPECT_EQ(window.run(app), 0);
        controller = nullptr;
    }

    std::ostringstream console;
    DesktopHost host{{kPaperBallArea, /*launchBrowser=*/false}, console};
    GameControllerInput* controller = nullptr;
};

}  // namespace

TEST_F(ControllerWindowTest, TheLeftStickPointsTheSouthButtonTouchesAndDragsAndEastIsBack) {
    VirtualController pad;
    ASSERT_TRUE(pad.isAttached()) << SDL_GetError();
    TouchRecordingApp app;
    bool pointerShown = false;
    run(app, 30, [&](int frame) {
        if (frame == 2) pad.stick(SDL_CONTROLLER_AXIS_LEFTX, 1);  // moves on frames 3..12
        if (frame == 12) pad.stick(SDL_CONTROLLER_AXIS_LEFTX, 0);
        if (frame == 14) pad.press(SDL_CONTROLLER_BUTTON_A, true);
        if (frame == 15) pad.stick(SDL_CONTROLLER_AXIS_LEFTY, -1);  // up, on frames 16..20
        if (frame == 20) pad.stick(SDL_CONTROLLER_AXIS_LEFTY, 0);
        if (frame == 22) pad.press(SDL_CONTROLLER_BUTTON_A, false);
        if (frame == 24) pad.press(SDL_CONTROLLER_BUTTON_B, true);
        if (frame == 25) pointerShown = controller->isInUse();
    });
    const Vec2 pressed(320 + 10 * kFullStickStep, 568);
    ASSERT_EQ(app.began.size(), 1u);
    EXPECT_EQ(app.began[0], pressed);
    ASSERT_EQ(app.moved.size(), 5u) << "a move a frame while the button holds the touch";
    const Vec2 released = pressed + Vec2(0, 5 * kFullStickStep);
    EXPECT_EQ(app.moved.back(), released);
    ASSERT_EQ(app.ended.size(), 1u);
    EXPECT_EQ(app.ended[0], released);
    EXPECT_EQ(app.backPresses, 1);
    EXPECT_TRUE(pointerShown);
}

TEST_F(ControllerWindowTest, TheTriggerFlicksUpWeakOrStrongAndTheShouldersSwipeSideways) {
    VirtualController pad;
    ASSERT_TRUE(pad.isAttached()) << SDL_GetError();
    TouchRecordingApp app;
    run(app, 50, [&](int frame) {
        if (frame == 2) pad.pullTrigger(0.5f);
        if (frame == 4) pad.pullTrigger(0);
        if (frame == 12) pad.pullTrigger(0.6f);
        if (frame == 13) pad.pullTrigger(1);  // the deepest point of the pull decides
        if (frame == 15) pad.pullTrigger(0);
        if (frame == 22) pad.press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
        if (frame == 23) pad.press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false);
        if (frame == 32) pad.press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    });
    const Vec2 start(640 * 0.5f, 1136 * 0.4f);
    EXPECT_EQ(app.began, std::vector<Vec2>(4, start));
    EXPECT_EQ(app.ended, (std::vector<Vec2>{start + Vec2(0, GameControllerInput::kWeakFlickRise),
                                            start + Vec2(0, GameControllerInput::kStrongFlickRise),
                                            start + Vec2(-GameControllerInput::kSwipeDistance, 0),
                                            start + Vec2(GameControllerInput::kSwipeDistance, 0)}));
    EXPECT_EQ(app.moved.size(), 8u) << "two moves a stroke";
}

TEST_F(ControllerWindowTest, TheGyroOrWithoutOneTheRightStickTurnsTheHeadingAndNorthRecentres) {
    VirtualController pad;
    ASSERT_TRUE(pad.isAttached()) << SDL_GetError();
    TouchRecordingApp app;
    float afterStick = 0, afterRecentre = -1, afterGyro = 0, afterIgnoredStick = 0;
    run(app, 50, [&](int frame) {
        if (frame == 1) host.startGyroSystem(60);
        if (frame == 2) pad.stick(SDL_CONTROLLER_AXIS_RIGHTX, 1);  // right: frames 3..12
        if (frame == 12) pad.stick(SDL_CONTROLLER_AXIS_RIGHTX, 0);
        if (frame == 14) afterStick = host.gyroHeading();
        if (frame == 15) pad.press(SDL_CONTROLLER_BUTTON_Y, true);
        if (frame == 17) afterRecentre = host.gyroHeading();
        // Turning left at 2 rad a second for a quarter of a second, in five reports.
        if (frame >= 20 && frame <= 25) pad.reportYaw(2, 1000000 + (frame - 20) * 50000);
        if (frame == 28) afterGyro = host.gyroHeading();
        if (frame == 30) pad.stick(SDL_CONTROLLER_AXIS_RIGHTX, 1);  // a gyro is there now
        if (frame == 40) afterIgnoredStick = host.gyroHeading();
    });
    EXPECT_NEAR(afterStick, kTwoPi - 10 * DesktopHost::kTurnRadiansPerSecond / 60, 1e-4);
    EXPECT_EQ(afterRecentre, 0);
    EXPECT_NEAR(afterGyro, 0.5, 1e-5);
    EXPECT_EQ(afterIgnoredStick, afterGyro);
}

TEST_F(ControllerWindowTest, PulledOutMidTouchItLetsGoAndTheMouseAndKeysGoOn) {
    std::unique_ptr<VirtualController> pad;
    TouchRecordingApp app;
    float headingAfterRemoval = 0, headingLater = 0;
    bool shownAfterRemoval = true;
    run(app, 40, [&](int frame) {
        if (frame == 1) host.startGyroSystem(60);
        if (frame == 2) pad = std::make_unique<VirtualController>();  // plugged in during play
        if (frame == 4) pad->press(SDL_CONTROLLER_BUTTON_A, true);
        if (frame == 5) pad->stick(SDL_CONTROLLER_AXIS_RIGHTX, 1);
        if (frame == 8) pad->detach();
        if (frame == 10) {
            headingAfterRemoval = host.gyroHeading();
            shownAfterRemoval = controller->isInUse();
        }
        if (frame == 20) {
            headingLater = host.gyroHeading();
            pushMouse(SDL_MOUSEBUTTONDOWN, 100, 468);
            pushMouse(SDL_MOUSEBUTTONUP, 100, 468);
            pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
        }
    });
    ASSERT_TRUE(pad != nullptr);
    ASSERT_EQ(app.began.size(), 2u);
    EXPECT_EQ(app.began[0], Vec2(320, 568));
    EXPECT_EQ(app.ended.size() + app.cancelled.size(), 2u) << "the held touch is let go";
    EXPECT_NE(headingAfterRemoval, 0) << "the stick turned while it was there";
    EXPECT_EQ(headingLater, headingAfterRemoval) << "and stops turning once pulled out";
    EXPECT_FALSE(shownAfterRemoval);
    EXPECT_EQ(app.began[1], Vec2(200, 200));
    ASSERT_FALSE(app.ended.empty());
    EXPECT_EQ(app.ended.back(), Vec2(200, 200));
    EXPECT_EQ(app.backPresses, 1);
}

// The dust-throwing game played with a controller alone: the pointer to the title's start
// button and to the paper ball, the controller turned by its gyro until the burnable box is
// ahead, a pull of the trigger, and the east button back to the field.
TEST_F(ControllerWindowTest, TurnsTheRingByGyroThrowsByTriggerAndGoesBackWithEast) {
    ScratchDirectory dir;
    MainData master;
    master.init(640, 1136);
    ObjectLoader::loadMainData(&master);
    writePaperBallPlayer(dir.path().string(), master);
    engine::FileUtils::getInstance().setWritablePath(dir.path().string());
    engine::FileUtils::getInstance().setResourceRoot(MOFUTA_TEST_ASSET_DIR);
    engine::RandomSource::getInstance().seed(7);
    VirtualController pad;
    ASSERT_TRUE(pad.isAttached()) << SDL_GetError();
    // Frames at which each input is given, 60 a second.
    const int titleStart = 60, ballReached = 200, turned = 320, thrown = 340, back = 460;
    GameApp app;
    app.setCurrentLanguageCode("ja");
    run(app, back + 30, [&](int frame) {
        if (frame == titleStart - 5) pad.stick(SDL_CONTROLLER_AXIS_LEFTY, -1);  // 5 frames up
        if (frame == titleStart) pad.stick(SDL_CONTROLLER_AXIS_LEFTY, 0);
        if (frame == titleStart + 1) pad.press(SDL_CONTROLLER_BUTTON_A, true);
        if (frame == titleStart + 2) pad.press(SDL_CONTROLLER_BUTTON_A, false);
        // From (320, 643) to the ball at (160, 400): 11 frames left, 16 down.
        if (frame == ballReached - 20) {
            pad.stick(SDL_CONTROLLER_AXIS_LEFTX, -1);
            pad.stick(SDL_CONTROLLER_AXIS_LEFTY, 1);
        }
        if (frame == ballReached - 9) pad.stick(SDL_CONTROLLER_AXIS_LEFTX, 0);
        if (frame == ballReached - 4) pad.stick(SDL_CONTROLLER_AXIS_LEFTY, 0);
        if (frame == ballReached) pad.press(SDL_CONTROLLER_BUTTON_A, true);
        if (frame == ballReached + 1) pad.press(SDL_CONTROLLER_BUTTON_A, false);
        // Turning left at 1.64 rad a second for a second brings the burnable box ahead.
        if (frame > turned - 11 && frame <= turned) {
            pad.reportYaw(1.64f, 5000000 + (frame - (turned - 10)) * 100000);
        }
        if (frame == thrown) pad.pullTrigger(0.5f);
        if (frame == thrown + 2) pad.pullTrigger(0);
        if (frame == back) pad.press(SDL_CONTROLLER_BUTTON_B, true);
    });
    forgetTheGame();
    SaveData after(&master);
    ASSERT_TRUE(after.load());
    const FieldStageData* stage = after.getFieldStageDataByAreaName(kPaperBallArea);
    ASSERT_NE(stage, nullptr);
    for (const FieldObjData* obj : stage->Objs) EXPECT_NE(obj->id, 1) << "the ball is thrown";
    EXPECT_EQ(after.getDustCleanCountTotal(), 1) << "into its own box";
    EXPECT_EQ(after.syscoinNum, 200 + 5 + 50);
}
