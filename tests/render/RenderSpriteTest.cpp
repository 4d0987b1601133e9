/*
 * Checks sprites by the pixels they leave. Each test hangs sprites under a bare node, draws that
 * node offscreen with neither scene nor runner, and samples cells counted from the bottom left.
 * The picture SetUp writes has two colours, which lets a sample tell up from down and show a turn.
 * The root is retained because no scene holds it, and TearDown releases it before clearing the
 * texture cache, the search path and the pool.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Node.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "render/RenderTestSupport.h"

using namespace engine;

namespace {

constexpr Color4B kRed(255, 0, 0, 255);
constexpr Color4B kGreen(0, 255, 0, 255);

// A 20 × 10 picture: green on top, red below.
class RenderSpriteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = rendertest::scratchDir();
        // The base colour comes first and the colour of the top half second.
        rendertest::writePng(dir_ + "two_tone.png", 20, 10, kRed, kGreen);
        FileUtils::getInstance().setSearchPaths({dir_});
        root_ = Node::create();
        root_->retain();
    }
    void TearDown() override {
        root_->release();
        TextureCache::getInstance().removeAllTextures();
        FileUtils::getInstance().setSearchPaths({});
        AutoreleasePool::getInstance().clear();
    }
    // Places the picture by its lower left corner. The root holds the sprite, and a test may still
    // change the returned one, its anchor included, before drawing.
    Sprite* addSprite(const Vec2& position) {
        Sprite* sprite = Sprite::create("two_tone.png");
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(position);
        root_->addChild(sprite);
        return sprite;
    }

    std::string dir_;
    Node* root_ = nullptr;
};

}  // namespace

TEST_F(RenderSpriteTest, DrawsItsPictureUprightAtItsPlace) {
    Sprite* sprite = addSprite({10, 20});
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    auto pixels = rendertest::drawOffscreen(root_, 64, 64);
    // At (10, 20) the picture fills x 10 to 29 and y 20 to 29. The three clear samples are the
    // cells just left, right and above.
    EXPECT_EQ(rendertest::pixelAt(pixels.get(), 10, 20), kRed);    // bottom-left corner
    EXPECT_EQ(rendertest::pixelAt(pixels.get(), 29, 29), kGreen);  // top-right corner
    EXPECT_EQ(rendertest::pixelAt(pixels.get(), 9, 20).a, 0);
    EXPECT_EQ(rendertest::pixelAt(pixels.get(), 30, 29).a, 0);
    EXPECT_EQ(rendertest::pixelAt(pixels.get(), 10, 30).a, 0);
}

TEST_F(RenderSpriteTest, ScaleTintOpacityAndRotationShowInThePixels) {
    root_->addChild(LayerColor::create(Color4B(255, 255, 255, 255), 30, 30), -1);
    // The backdrop is the only child so far and therefore the first in the list. It goes under the
    // tinted sprite to give the blend a known white behind it.
    root_->getChildren().front()->setPosition({0, 40});
    Sprite* scaled = addSprite({0, 0});
    scaled->setScale(2);  // 40 × 20
    Sprite* tinted = addSprite({0, 40});
    tinted->setColor({128, 128, 128});
    tinted->setOpacity(128);
    // Turned a quarter clockwise about its centre (10, 5): 10 wide and 20 high.
    Sprite* turned = addSprite({50, 40});
    turned->setAnchorPoint({0.5f, 0.5f});
    // Moving the anchor to the centre changes what the position means, so the place is set again:
    // the turned picture covers x 55 to 65 and y 50 to 70.
    turned->setPosition({60, 60});
    turned->setRotation(90);

    auto pixels = rendertest::drawOffscreen(root_, 100, 100);
    EXPECT_EQ(rendertest::pixelAt(pixels.get(), 39, 19), kGreen);
    EXPECT_EQ(rendertest::pixelAt(pixels.get(), 39, 0), kRed);
    EXPECT_EQ(rendertest::pixelAt(pixels.get(), 40, 10).a, 0);

    // Red tinted to half, at half opacity over white.
    Color4B faded = rendertest::pixelAt(pixels.get(), 5, 42);
    // The tint brings red from 255 to 128. At opacity 128 of 255 that adds about 64, and the white
    // behind adds about 127: 191 for red, and 127 for green, which the picture lacks here.
    EXPECT_NEAR(faded.r, 191, 2);
    EXPECT_NEAR(faded.g, 127, 2);
    EXPECT_EQ(faded.a, 255);

    // Clockwise: the green top now faces right.
    EXPECT_EQ(rendertest::pixelAt(pixels.get(), 63, 60), kGreen);
    EXPECT_EQ(rendertest::pixelAt(pixels.get(), 56, 60), kRed);
    // Of these two cells the first is covered only after the turn and the second only before it.
    EXPECT_EQ(rendertest::pixelAt(pixels.get(), 60, 68).a, 255);
    EXPECT_EQ(rendertest::pixelAt(pixels.get(), 67, 60).a, 0);
}

TEST_F(RenderSpriteTest, WantedSizeAndScaleFillTheSizeAroundTheAnchor) {
    // The scenes' way: content size 40 × 40, scaled by 40/20 and 40/10.
    Sprite* centred = addSprite({50, 50});
    // The picture is drawn at its own 20 × 10 times the scale, not at content size times scale,
    // which would be 80 × 160. Centred on (50, 50) it covers 30 to 70 both ways.
    centred->setAnchorPoint({0.5f, 0.5f});
    centred->setContentSize({40, 40});
    centred->setScaleX(2);
    centred->setScaleY(4);
    // 20 × 0.5 by 10 × 3 gives 10 × 30, hanging down and left from (100, 100).
    Sprite* topRight = addSprite({100, 100});
    topRight->setAnchorPoint({1, 1});
    topRight->setContentSize({10, 30});
    topRight->setScaleX(0.5f);
    topRight->setScaleY(3);

    auto pixels = rendertest::drawOffscreen(root_, 128, 128);
    EXPECT_EQ(rendertest::inkedPixels(pixels.get(), 30, 30, 70, 70), 40 * 40);
    EXPECT_EQ(rendertest::pixelAt(pixels.get(), 30, 30), kRed);
    EXPECT_EQ(rendertest::pixelAt(pixels.get(), 69, 69), kGreen);
    EXPECT_EQ(rendertest::inkedPixels(pixels.get(), 90, 70, 100, 100), 10 * 30);
    // The total equals the two areas added, so nothing was drawn outside them.
    EXPECT_EQ(rendertest::inkedPixels(pixels.get(), 0, 0, 128, 128), 40 * 40 + 10 * 30);
}

TEST_F(RenderSpriteTest, TextureSwapKeepsSizeAndHoldersShareTextures) {
    rendertest::writePng(dir_ + "blue.png", 20, 10, Color4B(0, 0, 255, 255),
                         Color4B(0, 0, 255, 255));
    SpriteBatchNode* holder = SpriteBatchNode::create("blue.png");
    ASSERT_NE(holder->getTexture(), nullptr);
    // The capacity a holder gets when none is asked for.
    EXPECT_EQ(holder->getCapacity(), 29);
    // The same pointer, not merely the same picture: asking the cache for a name again gives the
    // texture already loaded.
    EXPECT_EQ(holder->getTexture(), TextureCache::getInstance().addImage("blue.png"));
    root_->addChild(holder);

    Sprite* sprite = addSprite({0, 0});
    sprite->setContentSize({40, 40});
    sprite->setTexture(holder->getTexture());
    // The new texture is 20 × 10, but the size set by hand stays. With scale 1 the picture still
    // covers only 20 × 10 of it, so x 25 below is clear.
    EXPECT_EQ(sprite->getContentSize(), Size(40, 40));
    auto pixels = rendertest::drawOffscreen(root_, 32, 32);
    EXPECT_EQ(rendertest::pixelAt(pixels.get(), 0, 9), Color4B(0, 0, 255, 255));
    EXPECT_EQ(rendertest::pixelAt(pixels.get(), 25, 5).a, 0);  // the holder drew nothing
}

TEST_F(RenderSpriteTest, MissingPicturesGiveEmptySpritesAndHolders) {
    Sprite* sprite = Sprite::create("nowhere.png");
    ASSERT_NE(sprite, nullptr);
    // Missing files give objects without a texture, and drawing such a sprite must leave the
    // target untouched.
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(SpriteBatchNode::create("nowhere.png")->getTexture(), nullptr);
    root_->addChild(sprite);
    auto pixels = rendertest::drawOffscreen(root_, 8, 8);
    EXPECT_EQ(rendertest::inkedPixels(pixels.get(), 0, 0, 8, 8), 0);
}
