#include <gtest/gtest.h>

#include "engine/render/View.h"

using namespace engine;

namespace {

TEST(EngineViewTest, DesignResolutionPoliciesFitTheFrame) {
    struct Case {
        Size frame;
        Size design;
        ResolutionPolicy policy;
        Size visible;
        Rect viewport;
    };
    const Case cases[] = {
        // Taller than the design: the whole design area shows, with bands above and below.
        {{1080, 1920}, {640, 1136}, ResolutionPolicy::ShowAll, {640, 1136}, {0, 1.5f, 1080, 1917}},
        // Exactly the design's shape.
        {{640, 960}, {640, 960}, ResolutionPolicy::ShowAll, {640, 960}, {0, 0, 640, 960}},
        // Wider than the design: bands left and right.
        {{1280, 1136}, {640, 1136}, ResolutionPolicy::ShowAll, {640, 1136}, {320, 0, 640, 1136}},
        // The width fills the frame and the visible height follows it.
        {{768, 1024},
         {640, 854},
         ResolutionPolicy::FixedWidth,
         {640, 1024 / 1.2f},
         {0, 0, 768, 1024}},
    };
    for (const Case& c : cases) {
        View view("mofuta", c.frame);
        view.setDesignResolutionSize(c.design.width, c.design.height, c.policy);
        EXPECT_FLOAT_EQ(view.getVisibleSize().width, c.visible.width);
        EXPECT_FLOAT_EQ(view.getVisibleSize().height, c.visible.height);
        EXPECT_EQ(view.getVisibleOrigin(), Vec2::zero());
        EXPECT_NEAR(view.getViewport().origin.x, c.viewport.origin.x, 1e-3);
        EXPECT_NEAR(view.getViewport().origin.y, c.viewport.origin.y, 1e-3);
        EXPECT_NEAR(view.getViewport().size.width, c.viewport.size.width, 1e-3);
        EXPECT_NEAR(view.getViewport().size.height, c.viewport.size.height, 1e-3);
    }
}

TEST(EngineViewTest, FramePixelsMapToDesignPointsFromTheBottomLeft) {
    View view("mofuta", {1280, 1136});
    view.setDesignResolutionSize(640, 1136, ResolutionPolicy::ShowAll);
    EXPECT_EQ(view.frameToDesign({320, 1136}), Vec2(0, 0));    // bottom-left of the design area
    EXPECT_EQ(view.frameToDesign({960, 0}), Vec2(640, 1136));  // top-right
    View phone("mofuta", {1080, 1920});
    phone.setDesignResolutionSize(640, 1136, ResolutionPolicy::ShowAll);
    Vec2 centre = phone.frameToDesign({540, 960});
    EXPECT_NEAR(centre.x, 320, 1e-3);
    EXPECT_NEAR(centre.y, 568, 1e-3);
}

}  // namespace
