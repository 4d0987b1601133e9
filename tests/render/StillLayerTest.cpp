#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/base/AutoreleasePool.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/StillLayer.h"
#include "engine/render/DrawCallRecorder.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture2D.h"
#include "render/RenderTestSupport.h"

using namespace engine;

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;

// Where the design area lands on the target: pixels to a point, and the corner's pixel (a
// letterboxed window's may fall between two).
struct Mapping {
    float scale;
    Vec2 origin;
};

// A small dialog scene: an opaque backdrop, a dimming cover, a picture scaled with half
// its texels transparent, a text, and a sign that moves on its own.
class StillLayerTest : public ::testing::TestWithParam<Mapping> {
  protected:
    void SetUp() override {
        layer = StillLayer::create();
        layer->retain();
        layer->setContentSize({kWidth, kHeight});
        backdrop = picture(kWidth, kHeight, {200, 150, 90, 255}, {40, 180, 220, 255});
        layer->addChild(backdrop);
        layer->addChild(LayerColor::create(Color4B(0, 0, 0, 204), kWidth, kHeight));
        portrait = picture(10, 10, {250, 40, 40, 255}, {0, 0, 0, 0});
        portrait->setScale(2.5f);
        portrait->setPosition(20, 20);  // within the layer, as its children are meant to be
        layer->addChild(portrait);
        layer->addChild(Label::createWithTTF("Ab", rendertest::kFont, 12));
        layer->getChildren().back()->setPosition(40, 30);
        sign = LayerColor::create(Color4B(255, 255, 255, 255), 6, 6);
        layer->addChild(sign);
        layer->drawOver(sign);
        target = mappedTarget();
    }
    void TearDown() override {
        layer->release();
        AutoreleasePool::getInstance().clear();
    }

    // A target the design area fits on, mapped as the case says.
    static std::unique_ptr<SdlRenderer> mappedTarget() {
        const Mapping& mapping = GetParam();
        const float width = kWidth * mapping.scale;
        const float height = kHeight * mapping.scale;
        auto made = SdlRenderer::createOffscreen(static_cast<int>(mapping.origin.x + width),
                                                 static_cast<int>(mapping.origin.y + height));
        made->setDesignMapping(Rect(mapping.origin.x, mapping.origin.y, width, height),
                               mapping.scale, mapping.scale, kHeight);
        return made;
    }

    static Sprite* picture(int w, int h, Color4B bottom, Color4B top) {
        rendertest::SurfacePtr pixels = rendertest::makeSurface(w, h, bottom, top);
        Sprite* sprite = Sprite::createWithTexture(Texture2D::createWithSurface(pixels.get()));
        sprite->setAnchorPoint({0, 0});
        return sprite;
    }

    rendertest::SurfacePtr frame() {
        target->clear(Color4B(0, 0, 0, 255));
        layer->visit(*target, AffineTransform::identity());
        return rendertest::SurfacePtr(target->readPixels());
    }
    // Frames until the layer has held still long enough to draw from its picture.
    rendertest::SurfacePtr untilStill() {
        rendertest::SurfacePtr last;
        for (int i = 0; i <= StillLayer::kSteadyFrames; ++i) last = frame();
        return last;
    }

    // The pixel under a design point.
    Color4B at(SDL_Surface* pixels, float x, float y) const {
        const Vec2 pixel = target->toTargetPixels({x, y});
        return rendertest::pixelAt(pixels, static_cast<int>(pixel.x),
                                   pixels->h - 1 - static_cast<int>(pixel.y));
    }

    StillLayer* layer = nullptr;
    Sprite* backdrop = nullptr;
    Sprite* portrait = nullptr;
    Node* sign = nullptr;
    std::unique_ptr<SdlRenderer> target;
};

TEST_P(StillLayerTest, OnceStillItDrawsFromItsPictureWhatItDrewDirectly) {
    rendertest::SurfacePtr direct = frame();
    EXPECT_FALSE(layer->isDrawnFromPicture());
    rendertest::SurfacePtr kept = untilStill();
    ASSERT_TRUE(layer->isDrawnFromPicture());
    EXPECT_EQ(rendertest::differingColours(direct.get(), kept.get()), 0);
}

TEST_P(StillLayerTest, AChangeUnderItIsDrawnAtOnce) {
    untilStill();
    ASSERT_TRUE(layer->isDrawnFromPicture());
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"moved", [&] { portrait->setPosition(4, 6); }},
        {"faded", [&] { portrait->setOpacity(100); }},
        {"hidden", [&] { portrait->setVisible(false); }},
        {"pixels changed",
         [&] {
             SDL_FillRect(backdrop->getTexture()->getSurface(), nullptr, 0xFF102030);
             backdrop->getTexture()->markPixelsChanged();
         }},
    };
    for (const Change& change : changes) {
        change.make();
        rendertest::SurfacePtr drawn = frame();
        EXPECT_FALSE(layer->isDrawnFromPicture()) << change.what;
        // What a layer that keeps no picture draws of the same tree.
        std::unique_ptr<SdlRenderer> reference = mappedTarget();
        reference->clear(Color4B(0, 0, 0, 255));
        for (Node* child : layer->getChildren()) child->visit(*reference, AffineTransform());
        rendertest::SurfacePtr expected(reference->readPixels());
        EXPECT_EQ(rendertest::differingColours(drawn.get(), expected.get()), 0) << change.what;
        untilStill();
        EXPECT_TRUE(layer->isDrawnFromPicture()) << change.what;
    }
}

TEST_P(StillLayerTest, TheSignDrawnOverItMovesWithoutUndoingThePicture) {
    const Color4B white(255, 255, 255, 255);
    ASSERT_EQ(at(untilStill().get(), 3, 3), white);
    for (int step = 1; step <= 3; ++step) {
        sign->setPosition(static_cast<float>(10 * step), 8);
        rendertest::SurfacePtr drawn = frame();
        EXPECT_TRUE(layer->isDrawnFromPicture()) << step;
        EXPECT_EQ(at(drawn.get(), 10.0f * step + 3, 11), white) << step;
        // The picture does not hold the sign where it stood before.
        EXPECT_NE(at(drawn.get(), 3, 3), white) << step;
    }
    sign->setVisible(false);
    rendertest::SurfacePtr drawn = frame();
    EXPECT_TRUE(layer->isDrawnFromPicture());
    EXPECT_NE(at(drawn.get(), 33, 11), white);
}

// A renderer that a graphics card draws for.
class CardRecorder : public DrawCallRecorder {
  public:
    bool isAccelerated() const override { return true; }
};

TEST_P(StillLayerTest, OnAGraphicsCardThePiecesAreAlwaysDrawn) {
    CardRecorder card;
    card.setPixelsPerPoint(GetParam().scale);
    for (int i = 0; i <= StillLayer::kSteadyFrames + 1; ++i) {
        card.clear();
        layer->visit(card, AffineTransform());
    }
    EXPECT_FALSE(layer->isDrawnFromPicture());
    // The backdrop, the cover, the portrait, the text and the sign.
    EXPECT_EQ(card.calls().size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Mappings, StillLayerTest,
                         ::testing::Values(Mapping{1, {0, 0}}, Mapping{0.5f, {0, 0}},
                                           Mapping{2, {0, 0}}, Mapping{0.616f, {0, 0}},
                                           Mapping{1.37f, {0, 0}}, Mapping{0.616f, {12.88f, 0}},
                                           Mapping{1.37f, {0, 7.4f}}));

}  // namespace
