#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/render/View.h"
#include "host/DesktopWindow.h"
#include "host/PushedSdlEvents.h"
#include "host/TouchRecordingApp.h"

using namespace engine;

TEST(RenderDesktopWindowTest, MouseIsOneFingerEscapeIsBackAndClosingEntersBackground) {
    // A window without a display; no sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Director::getInstance().reset();
    Director::getInstance().setView(nullptr);
    TouchRecordingApp app;
    {
        DesktopWindow window;
        std::string error;
        ASSERT_TRUE(window.open("test", Size(320, 568), error)) << error;
        int frame = 0;
        std::vector<SDL_Keycode> rawKeys;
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
        EXPECT_EQ(window.run(app), 0);
        EXPECT_EQ(rawKeys, (std::vector<SDL_Keycode>{SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_LEFT}));
    }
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
    Director::getInstance().reset();
    Director::getInstance().setView(nullptr);
    AutoreleasePool::getInstance().clear();
}
