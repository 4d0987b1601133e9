#include <gtest/gtest.h>
#include <time.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/View.h"
#include "host/DesktopWindow.h"
#include "host/HostSettings.h"
#include "host/PushedSdlEvents.h"
#include "host/ScratchDirectory.h"
#include "host/SettingsPanel.h"
#include "host/SettingsPanelControls.h"
#include "host/TouchRecordingApp.h"
#include "host/WindowTestSupport.h"

using namespace engine;

namespace {

// Runs `app` in a 320 × 568 window without a display or a sound device, after `prepare` has
// hooked into the window; answers the loop's exit status (-1 when no window opened).
int runInWindow(TouchRecordingApp& app, WindowRendering rendering,
                const std::function<void(DesktopWindow&)>& prepare) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    forgetTheGame();
    int status = -1;
    {
        DesktopWindow window;
        std::string error;
        EXPECT_TRUE(window.open("test", Size(320, 568), rendering, error)) << error;
        if (window.getSdlWindow() != nullptr && window.getRenderer() != nullptr) {
            prepare(window);
            status = window.run(app);
        }
    }
    forgetTheGame();
    return status;
}

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

TEST(RenderDesktopWindowTest, MouseIsOneFingerEscapeIsBackAndClosingEntersBackground) {
    TouchRecordingApp app;
    int frame = 0;
    std::vector<SDL_Keycode> rawKeys;
    int status = runInWindow(app, WindowRendering::Automatic, [&](DesktopWindow& window) {
        window.addKeyCallback([&](const SDL_KeyboardEvent& key) {
            rawKeys.push_back(key.keysym.sym);
            return key.keysym.sym == SDLK_LEFT;  // used by the hook, not the game
        });
        window.addFrameCallback([&](double) {
            // The scene enters on the first frame; input follows.
            if (++frame == 2) {
                pushMouse(SDL_MOUSEBUTTONDOWN, 100, 468);
                pushMouse(SDL_MOUSEMOTION, 110, 458);
                pushMouse(SDL_MOUSEBUTTONUP, 120, 448);
                pushMouse(SDL_MOUSEMOTION, 150, 400);  // no button: no finger
                pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
                pushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
                pushKey(SDL_KEYDOWN, SDLK_LEFT);
            } else if (frame == 3) {
                // The window is made larger: the design area follows at 0.75 scale.
                SDL_SetWindowSize(window.getSdlWindow(), 480, 852);
            } else if (frame == 4) {
                pushMouse(SDL_MOUSEBUTTONDOWN, 150, 702);
                pushMouse(SDL_MOUSEBUTTONUP, 150, 702);
            } else if (frame == 5) {
                pushQuit();
            }
        });
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(rawKeys, (std::vector<SDL_Keycode>{SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_LEFT}));
    // 320 × 568 pixels show the 640 × 1136 design area at half size.
    ASSERT_EQ(app.began.size(), 2u);
    EXPECT_EQ(app.began[0], Vec2(200, 200));
    EXPECT_EQ(app.began[1], Vec2(200, 200));
    ASSERT_EQ(app.moved.size(), 1u);
    EXPECT_EQ(app.moved[0], Vec2(220, 220));
    ASSERT_EQ(app.ended.size(), 2u);
    EXPECT_EQ(app.ended[0], Vec2(240, 240));
    EXPECT_EQ(app.backPresses, 2);
    EXPECT_EQ(app.backgroundEntries, 1);
}

TEST(RenderDesktopWindowTest, EachFingerOfATouchScreenIsATouchOfItsOwnAndItsMouseCopyIsDropped) {
    TouchRecordingApp app;
    int frame = 0;
    int status = runInWindow(app, WindowRendering::Automatic, [&](DesktopWindow& window) {
        window.addFrameCallback([&](double) {
            if (++frame == 2) {
                pushFinger(SDL_FINGERDOWN, 71, 0.25f, 0.5f);
                pushMouseCopyOfTouch(SDL_MOUSEBUTTONDOWN, 80, 284);
                pushFinger(SDL_FINGERDOWN, 93, 0.75f, 0.25f);
                pushFinger(SDL_FINGERUP, 71, 0.25f, 0.5f);
                pushMouseCopyOfTouch(SDL_MOUSEBUTTONUP, 80, 284);
                // A third finger takes the id the first left free.
                pushFinger(SDL_FINGERDOWN, 55, 0.5f, 0.75f);
                pushFinger(SDL_FINGERUP, 93, 0.75f, 0.25f);
                pushFinger(SDL_FINGERUP, 55, 0.5f, 0.75f);
            } else if (frame == 3) {
                pushQuit();
            }
        });
    });
    EXPECT_EQ(status, 0);
    // Across the 320 x 568 window lies the whole 640 x 1136 design area, origin bottom-left.
    EXPECT_EQ(app.began, (std::vector<Vec2>{{160, 568}, {480, 852}, {320, 284}}));
    EXPECT_EQ(app.beganIds, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(app.ended, (std::vector<Vec2>{{160, 568}, {480, 852}, {320, 284}}));
    EXPECT_EQ(app.endedIds, (std::vector<int>{1, 2, 1}));
}

TEST(RenderDesktopWindowTest, AMinimisedWindowSleepsWithoutFramesUntilItIsRestored) {
    TouchRecordingApp app;
    constexpr auto kAway = std::chrono::milliseconds(150);
    std::thread restorer;
    double cpuAtMinimise = 0;
    double cpuAway = -1;
    std::chrono::steady_clock::duration wallAway{};
    std::chrono::steady_clock::time_point minimisedAt;
    int frame = 0;
    int status = runInWindow(app, WindowRendering::Automatic, [&](DesktopWindow& window) {
        window.addFrameCallback([&](double) {
            ++frame;
            if (frame == 2) {
                // Minimised; the desktop gives the window back a while later.
                pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
                minimisedAt = std::chrono::steady_clock::now();
                cpuAtMinimise = threadCpuSeconds();
                restorer = std::thread([kAway] {
                    std::this_thread::sleep_for(kAway);
                    pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
                });
            } else if (frame == 3) {
                cpuAway = threadCpuSeconds() - cpuAtMinimise;
                wallAway = std::chrono::steady_clock::now() - minimisedAt;
                pushQuit();
            }
        });
    });
    restorer.join();
    EXPECT_EQ(status, 0);
    // No frame ran while away: the next one came only after the restore.
    EXPECT_EQ(frame, 3);
    EXPECT_GE(wallAway, kAway);
    // The loop slept rather than spun: a few milliseconds of work at most for 150 ms away.
    EXPECT_LT(cpuAway, 0.03) << "seconds of processor time while minimised";
    // Away and back, then away again on closing.
    EXPECT_EQ(app.foregroundEntries, 1);
    EXPECT_EQ(app.backgroundEntries, 2);
}

TEST(RenderDesktopWindowTest, AHiddenWindowGoesToTheBackgroundAndCanBeClosedThere) {
    TouchRecordingApp app;
    std::thread closer;
    int frame = 0;
    int status = runInWindow(app, WindowRendering::Software, [&](DesktopWindow& window) {
        EXPECT_STREQ(window.getRenderer()->getDriverName(), "software");  // as asked
        window.addFrameCallback([&](double) {
            if (++frame != 2) return;
            SDL_HideWindow(window.getSdlWindow());
            // Shown again by a stray event while SDL still has it hidden: not back yet.
            pushWindowEvent(SDL_WINDOWEVENT_SHOWN);
            closer = std::thread([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                pushQuit();
            });
        });
    });
    closer.join();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(frame, 2);
    EXPECT_EQ(app.backgroundEntries, 1);  // closing in the background saves no second time
    EXPECT_EQ(app.foregroundEntries, 0);
}

TEST(RenderDesktopWindowTest, F11SwitchesFullScreenAndTheSettingsPanelTakesItsInputBeforeTheGame) {
    ScratchDirectory dataDir;
    HostSettings settings(dataDir.path().string() + "/");
    TouchRecordingApp app;
    std::vector<bool> fullScreen;
    std::vector<bool> panelOpen;
    std::unique_ptr<SettingsPanel> panel;
    int frame = 0;
    int status = runInWindow(app, WindowRendering::Automatic, [&](DesktopWindow& window) {
        panel = std::make_unique<SettingsPanel>(settings, "en", /*showGear=*/true);
        panel->setChangeListener([&] { window.setFullScreen(settings.isFullScreen()); });
        SettingsPanelControls::attach(window, *panel);
        window.addFrameCallback([&](double) {
            switch (++frame) {
                case 2:
                case 5:
                    pushKey(SDL_KEYDOWN, SDLK_F11);
                    pushKey(SDL_KEYUP, SDLK_F11);
                    break;
                case 4:
                case 7:
                    fullScreen.push_back(window.isFullScreen());
                    break;
                case 8:
                    // The offscreen driver leaves the window at the display's size, where a
                    // desktop gives it back its own.
                    SDL_SetWindowSize(window.getSdlWindow(), 320, 568);
                    break;
                case 30:
                    // The gear in the top left corner, a click the game never sees.
                    pushMouse(SDL_MOUSEBUTTONDOWN, 18, 18);
                    pushMouse(SDL_MOUSEBUTTONUP, 18, 18);
                    break;
                case 31:
                    panelOpen.push_back(panel->isOpen());
                    // Open, the panel takes the keys: down to the effects, left lowers them.
                    pushKey(SDL_KEYDOWN, SDLK_DOWN);
                    pushKey(SDL_KEYDOWN, SDLK_LEFT);
                    pushMouse(SDL_MOUSEBUTTONDOWN, 160, 20);
                    pushMouse(SDL_MOUSEBUTTONUP, 160, 20);
                    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
                    break;
                case 32:
                    panelOpen.push_back(panel->isOpen());
                    // Closed, Escape is the game's back key again.
                    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
                    break;
                case 33:
                    pushQuit();
                    break;
            }
        });
    });
    panel.reset();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(fullScreen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(HostSettings(dataDir.path().string() + "/").isFullScreen());
    EXPECT_EQ(panelOpen, (std::vector<bool>{true, false}));
    EXPECT_EQ(settings.effectsPercent(), 100 - HostSettings::kVolumeStep);
    EXPECT_TRUE(app.began.empty());
    EXPECT_EQ(app.backPresses, 1);
}
