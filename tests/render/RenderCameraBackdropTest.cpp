#include <SDL_image.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureCache.h"
#include "host/CameraBackdrop.h"
#include "render/RenderTestSupport.h"

using namespace engine;

namespace {

constexpr Color4B kRed(255, 0, 0, 255);
constexpr Color4B kBlue(0, 0, 255, 255);
constexpr double kRingRadius = 814.8733086537949;

// A street 40 points wide and as tall as the screen (640 × 1136 without a view): its left
// half red, its right half blue, so that its two edges do not match.
class RenderCameraBackdropTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = rendertest::scratchDir();
        rendertest::SurfacePtr street = rendertest::makeSurface(40, 1136, kBlue, kBlue);
        SDL_Rect left{0, 0, 20, 1136};
        SDL_FillRect(street.get(), &left, SDL_MapRGBA(street->format, 255, 0, 0, 255));
        IMG_SavePNG(street.get(), (dir_ + "street.png").c_str());
        FileUtils::getInstance().setSearchPaths({dir_});
    }
    void TearDown() override {
        TextureCache::getInstance().removeAllTextures();
        FileUtils::getInstance().setSearchPaths({});
        AutoreleasePool::getInstance().clear();
    }

    // The widths of the runs of one colour along a row of the backdrop turned to `heading`,
    // without the two cut off by the screen's edges.
    std::vector<int> innerRunWidths(float heading) {
        CameraBackdrop backdrop("street.png");
        auto renderer = SdlRenderer::createOffscreen(640, 1136);
        backdrop.draw(*renderer, heading);
        rendertest::SurfacePtr pixels(renderer->readPixels());
        std::vector<int> runs;
        int start = 0;
        for (int x = 1; x <= 640; ++x) {
            if (x < 640 && rendertest::pixelAt(pixels.get(), x, 500) ==
                               rendertest::pixelAt(pixels.get(), start, 500)) {
                continue;
            }
            if (start > 0 && x < 640) runs.push_back(x - start);
            start = x;
        }
        return runs;
    }

    std::string dir_;
};

}  // namespace

TEST_F(RenderCameraBackdropTest, CopiesMeetEdgeToMatchingEdgeAtEveryHeading) {
    // A copy meets its mirrored neighbour: each half runs on into the same half of the next
    // copy, so every colour run is a whole copy wide (within a pixel where the copies stand
    // between pixels); a seam would halve them.
    const float headings[] = {0.0f, static_cast<float>(300 / kRingRadius), 0.1f, -0.37f, 12.5f};
    for (float heading : headings) {
        std::vector<int> runs = innerRunWidths(heading);
        EXPECT_GE(runs.size(), 14u) << heading;
        for (int width : runs) EXPECT_NEAR(width, 40, 1) << "heading " << heading;
    }
}

TEST_F(RenderCameraBackdropTest, TurningSlidesTheStreetAtTheRingsSpeed) {
    CameraBackdrop backdrop("street.png");
    auto at = [&](float heading, int x) {
        auto renderer = SdlRenderer::createOffscreen(640, 1136);
        backdrop.draw(*renderer, heading);
        rendertest::SurfacePtr pixels(renderer->readPixels());
        return rendertest::pixelAt(pixels.get(), x, 500);
    };
    // Turned by 10 points' worth, what stood at x now stands at x + 10.
    const auto turn = static_cast<float>(10 / kRingRadius);
    for (int x : {105, 118, 300}) EXPECT_EQ(at(turn, x + 10), at(0, x)) << x;
}
