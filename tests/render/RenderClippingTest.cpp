/*
 * Draws shapes and clipped bars into small offscreen pictures, then checks single pixels and
 * counts of inked pixels. Coordinates start at the lower left corner, and one point covers one
 * pixel. The stencil test keeps one node tree and redraws it after each change, so its steps build
 * on one another and their order matters.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Node.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/LayerColor.h"
#include "render/RenderTestSupport.h"

using namespace engine;

namespace {

constexpr Color4B kWhite(255, 255, 255, 255);

class RenderClippingTest : public ::testing::Test {
  protected:
    void TearDown() override { AutoreleasePool::getInstance().clear(); }
};

}  // namespace

TEST_F(RenderClippingTest, DrawNodeFillsCirclesRectanglesAndOutlinedPolygons) {
    DrawNode* shapes = DrawNode::create();
    shapes->drawSolidCircle({20, 20}, 10, 0, 30, 1, 0.5f, Color4F(1, 0, 0, 1));
    shapes->drawSolidRect({40, 0}, {60, 10}, Color4F(0, 1, 0, 1));
    shapes->drawPolygon({{10, 40}, {50, 40}, {50, 60}, {10, 60}}, Color4F(0, 0, 0, 0), 2,
                        Color4F(0, 0, 1, 1));
    auto pixels = rendertest::drawOffscreen(shapes, 64, 64);
    // A flat ellipse: 20 wide, 10 high.
    EXPECT_EQ(rendertest::pixelAt(pixels.get(), 20, 20), Color4B(255, 0, 0, 255));
    // Only the height is halved: 28 is 8 right of the centre and still inside, while 27 is 7 above
    // it and past the half height of 5.
    EXPECT_EQ(rendertest::pixelAt(pixels.get(), 28, 20), Color4B(255, 0, 0, 255));
    EXPECT_EQ(rendertest::pixelAt(pixels.get(), 20, 27).a, 0);
    EXPECT_EQ(rendertest::pixelAt(pixels.get(), 50, 5), Color4B(0, 255, 0, 255));
    EXPECT_EQ(rendertest::pixelAt(pixels.get(), 30, 40), Color4B(0, 0, 255, 255));  // outline
    EXPECT_EQ(rendertest::pixelAt(pixels.get(), 30, 50).a, 0);                      // clear inside
    // The outline is 2 wide and straddles the polygon's edge, so the bounds start at 10 - 1 = 9
    // and end at the rectangle's 60: 51.
    EXPECT_EQ(shapes->getShapesBounds().size.width, 51);
}

TEST_F(RenderClippingTest, ChildrenShowOnlyInsideTheStencil) {
    // A gauge: a 100 × 20 bar whose stencil shows the first 40%.
    DrawNode* stencil = DrawNode::create();
    stencil->drawSolidRect({0, 0}, {40, 20}, Color4F(1, 1, 1, 1));
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setPosition({10, 10});
    clip->addChild(LayerColor::create(kWhite, 100, 20));
    Node* root = Node::create();
    root->addChild(clip);

    auto pixels = rendertest::drawOffscreen(root, 128, 40);
    EXPECT_EQ(rendertest::inkedPixels(pixels.get(), 0, 0, 128, 40), 40 * 20);
    // The clip stands at x 10 and shows 40 columns, so 49 is the last white one and 50 the first
    // clear one.
    EXPECT_EQ(rendertest::pixelAt(pixels.get(), 49, 29), kWhite);
    EXPECT_EQ(rendertest::pixelAt(pixels.get(), 50, 20).a, 0);

    // The gauge moves on: a new stencil rectangle.
    stencil->clear();
    stencil->drawSolidRect({0, 0}, {75, 20}, Color4F(1, 1, 1, 1));
    pixels = rendertest::drawOffscreen(root, 128, 40);
    EXPECT_EQ(rendertest::inkedPixels(pixels.get(), 0, 0, 128, 40), 75 * 20);

    // Nested clips intersect; an empty stencil hides everything.
    DrawNode* inner = DrawNode::create();
    inner->drawSolidRect({-50, 5}, {20, 10}, Color4F(1, 1, 1, 1));
    ClippingNode* nested = ClippingNode::create(inner);
    nested->addChild(LayerColor::create(kWhite, 100, 20));
    // The old bar has to go, or it would ink the whole 75 × 20 stencil and hide what the nested
    // clip does.
    clip->removeAllChildren();
    clip->addChild(nested);
    pixels = rendertest::drawOffscreen(root, 128, 40);
    // Across, -50 to 20 meets 0 to 75 in 20 columns; upwards, 5 to 10 lies wholly inside 0 to 20,
    // leaving 5 rows.
    EXPECT_EQ(rendertest::inkedPixels(pixels.get(), 0, 0, 128, 40), 20 * 5);
    stencil->clear();
    pixels = rendertest::drawOffscreen(root, 128, 40);
    EXPECT_EQ(rendertest::inkedPixels(pixels.get(), 0, 0, 128, 40), 0);
}
