// The game in a window resized to any shape shows its whole picture, letterboxed and centred,
// for every screen the game lays out for, and the mouse lands where it points in that picture.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "bridges/HostActivity.h"
#include "data/MainData.h"
#include "engine/headless/SessionObserver.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "host/DesktopHost.h"
#include "host/DesktopWindow.h"
#include "host/PushedSdlEvents.h"
#include "host/ScratchDirectory.h"
#include "host/WindowTestSupport.h"

namespace {

// Writes down where each touch the window gave the game landed, in design points.
class TouchLog : public engine::SessionObserver {
  public:
    void onFrame() override {}
    void onTouch(engine::TouchPhase, const engine::Vec2& point) override {
        points.push_back(point);
    }
    void onBackKey() override {}
    void onClockMoved(double) override {}
    void onBackground() override {}
    void onForeground() override {}

    std::vector<engine::Vec2> points;
};

struct PixelBox {
    int left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty when right < left
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

// The box of the pure white pixels of `frame` (32-bit ARGB).
PixelBox whiteBox(SDL_Surface* frame) {
    PixelBox box{frame->w, frame->h, -1, -1};
    for (int y = 0; y < frame->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(frame->pixels) +
                                                          y * frame->pitch);
        for (int x = 0; x < frame->w; ++x) {
            if ((row[x] & 0xFFFFFFu) != 0xFFFFFFu) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

}  // namespace

TEST(WindowFit, EveryScreenShowsWholeCentredAndKeepsItsShapeInAWideAndATallWindow) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    forgetTheGame();
    const struct {
        int screenWidth, screenHeight;
        int designHeight;
        int windowWidth, windowHeight;
    } cases[] = {
        {640, 1136, 1136, 1200, 700}, {640, 1136, 1136, 500, 1000}, {640, 960, 960, 1200, 700},
        {640, 960, 960, 500, 1000},   {640, 854, 854, 1200, 700},   {640, 854, 854, 500, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screenWidth) + "x" + std::to_string(c.screenHeight) + " in " +
                     std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight));
        ScratchDirectory dir;
        engine::FileUtils::getInstance().setWritablePath(dir.path().string());
        engine::FileUtils::getInstance().setResourceRoot(MOFUTA_TEST_ASSET_DIR);
        std::ostringstream console;
        {
            GameApp app;
            app.setCurrentLanguageCode("en");
            DesktopHost host({"渋谷区", /*launchBrowser=*/false}, console);
            HostActivity::setCurrent(&host);
            DesktopWindow window;
            std::string error;
            ASSERT_TRUE(window.open(
                "test",
                engine::Size(static_cast<float>(c.screenWidth), static_cast<float>(c.screenHeight)),
                engine::WindowRendering::Software, error))
                << error;
            TouchLog touches;
            window.setObserver(&touches);
            // The design area painted white over the game, by the same mapping the game's
            // frame is drawn with; the frame as drawn read back.
            SDL_Surface* frame = nullptr;
            bool readBack = false;
            window.addOverlayDrawer([&](engine::SdlRenderer& renderer) {
                const float w = static_cast<float>(app.mainData->designWidth);
                const float h = static_cast<float>(app.mainData->designHeight);
                const engine::Vec2 area[] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
                renderer.fillPolygon(area, 4, engine::Color4B(255, 255, 255, 255));
                if (readBack && frame == nullptr) frame = renderer.readPixels();
            });
            ASSERT_TRUE(window.start(app));
            ASSERT_EQ(app.mainData->designHeight, c.designHeight);
            ASSERT_TRUE(window.runFrame(app));
            SDL_SetWindowSize(window.getSdlWindow(), c.windowWidth, c.windowHeight);
            ASSERT_TRUE(window.runFrame(app));
            readBack = true;
            ASSERT_TRUE(window.runFrame(app));
            ASSERT_NE(frame, nullptr);
            ASSERT_EQ(frame->w, c.windowWidth);
            ASSERT_EQ(frame->h, c.windowHeight);
            const PixelBox box = whiteBox(frame);
            SDL_FreeSurface(frame);

            // Inside the window, touching two opposite sides of it, centred on the other two.
            ASSERT_GT(box.width(), 0);
            EXPECT_GE(box.left, 0);
            EXPECT_GE(box.top, 0);
            EXPECT_LT(box.right, c.windowWidth);
            EXPECT_LT(box.bottom, c.windowHeight);
            const bool fillsWidth = box.width() == c.windowWidth;
            const bool fillsHeight = box.height() == c.windowHeight;
            EXPECT_TRUE(fillsWidth || fillsHeight);
            EXPECT_LE(std::abs(box.left - (c.windowWidth - 1 - box.right)), 1);
            EXPECT_LE(std::abs(box.top - (c.windowHeight - 1 - box.bottom)), 1);
            // The design area's shape, within a pixel.
            const double aspect = 640.0 / c.designHeight;
            EXPECT_NEAR(box.width(), box.height() * aspect, 1.0);

            // The picture's top-left and bottom-right pixels are the design area's corners, within
            // two pixels (a pixel of the edge's coverage, a pixel of the mouse's whole numbers).
            pushMouse(SDL_MOUSEBUTTONDOWN, box.left, box.top);
            pushMouse(SDL_MOUSEBUTTONUP, box.right, box.bottom);
            ASSERT_TRUE(window.runFrame(app));
            ASSERT_EQ(touches.points.size(), 2u);
            const double pointsPerPixel = 640.0 / box.width();
            EXPECT_NEAR(touches.points[0].x, 0, 2.5 * pointsPerPixel);
            EXPECT_NEAR(touches.points[0].y, c.designHeight, 2.5 * pointsPerPixel);
            EXPECT_NEAR(touches.points[1].x, 640, 2.5 * pointsPerPixel);
            EXPECT_NEAR(touches.points[1].y, 0, 2.5 * pointsPerPixel);
            window.setObserver(nullptr);
            window.stop(app);
            HostActivity::setCurrent(nullptr);
        }
        forgetTheGame();
    }
}
