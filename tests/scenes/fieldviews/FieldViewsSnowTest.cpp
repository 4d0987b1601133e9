/*
 * Checks the falling snow by calling action() by hand, one call for one step, so no clock is
 * involved. The first test steps the whole layer and follows the number of flakes; the second
 * steps a single flake and follows its position, opacity and scale.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "scenes/field/FieldSnowFlakePasteLayer.h"
#include "scenes/field/FieldSnowFlakeView.h"
#include "scenes/fieldviews/FieldViewsWorld.h"

namespace {

class FieldViewsSnow : public ::testing::Test {
  protected:
    FieldViewsSnow() {
        snow = FieldSnowFlakePasteLayer::create();
        snow->setContentSize(engine::Size(640, 1136));
        snow->initView("event/akudamakin01.png");
    }

    FieldViewsWorld world;
    FieldSnowFlakePasteLayer* snow = nullptr;
};

TEST_F(FieldViewsSnow, TwentyFlakesThenOneMoreEachStepAndEachLivesThirtySteps) {
    EXPECT_EQ(snow->getFlakes().size(), 20u);
    // The ranges are half open and lie inside the 640 by 1136 layer set up by the fixture.
    for (const FieldSnowFlakeView* flake : snow->getFlakes()) {
        EXPECT_GE(flake->getPositionX(), 10);
        EXPECT_LT(flake->getPositionX(), 630);
        EXPECT_GE(flake->getPositionY(), 200);
        EXPECT_LT(flake->getPositionY(), 1000);
    }
    for (int step = 0; step < 29; ++step) snow->action();
    EXPECT_EQ(snow->getFlakes().size(), 49u);
    // The thirtieth step spends the first twenty and the one born in the first step (it
    // moved in its own step): from now on 29 flakes fall at a time.
    snow->action();
    // 49 flakes plus one born minus 21 spent leaves 29. The child count must agree, so a spent
    // flake leaves the layer as well as the list.
    EXPECT_EQ(snow->getFlakes().size(), 29u);
    EXPECT_EQ(snow->getChildrenCount(), 29u);
    for (int step = 0; step < 100; ++step) snow->action();
    EXPECT_EQ(snow->getFlakes().size(), 29u);
}

TEST_F(FieldViewsSnow, AFlakeDriftsDownWaveringWhileItFadesAndShrinks) {
    FieldSnowFlakeView* flake = snow->getFlakes().front();
    const engine::Vec2 start = flake->getPosition();
    engine::Node* picture = flake->getChildByTag(FieldSnowFlakeView::kSpriteTag);
    for (int step = 1; step <= 10; ++step) {
        // Steps only this flake, not the layer. Ten steps stay within its life of thirty, so
        // action() keeps returning true; by then it is 20 lower, at opacity 175 and scale 0.8.
        ASSERT_TRUE(flake->action());
        EXPECT_FLOAT_EQ(flake->getPositionY(), start.y - 2.0f * step);
        EXPECT_LE(std::abs(flake->getPositionX() - start.x), 2.0f * step);
        EXPECT_EQ(picture->getOpacity(), 255 - 8 * step);
        EXPECT_NEAR(flake->getScale(), 1 - 0.02 * step, 1e-4);
    }
}

}  // namespace
