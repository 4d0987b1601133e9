/*
 * Checks how a scroll view's offset answers to drags, timed moves and the mouse wheel, and that
 * drawing stays inside its window. The offset is the container's place relative to the window:
 * -700 shows the top of the column and 0 its bottom, and the tests expect it to stay between the
 * two. SetUp starts each test at the top. A test then plays input through the headless runner,
 * lets time pass where the view has to move by itself, and reads the offset back.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ScrollView.h"
#include "render/RenderTestSupport.h"

using namespace engine;

namespace {

struct CountingDelegate : ScrollViewDelegate {
    void scrollViewDidScroll(ScrollView*) override { ++calls; }
    int calls = 0;
};

// A 200 × 300 window at (0, 100) onto a 200 × 1000 column, its top shown.
class RenderScrollViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene_ = Scene::create();
        view_ = ScrollView::create(Size(200, 300), LayerColor::create(Color4B(), 200, 1000));
        view_->setPosition({0, 100});
        // The view is handed the fixture's own member, which lives on until after TearDown. It is
        // set before the first offset, so that change may already be in the count.
        view_->setDelegate(&delegate_);
        // Window height less container height: at -700 the column's top edge meets the window's
        // top edge.
        view_->setContentOffset({0, 300 - 1000});
        scene_->addChild(view_);
        Director::getInstance().runWithScene(scene_);
        runner_.stepFrame();
    }
    void TearDown() override { AutoreleasePool::getInstance().clear(); }

    HeadlessRunner runner_;
    Scene* scene_ = nullptr;
    ScrollView* view_ = nullptr;
    CountingDelegate delegate_;
};

}  // namespace

TEST_F(RenderScrollViewTest, DragMovesTheContainerAlongItsAxisWithinBounds) {
    EXPECT_EQ(view_->minContainerOffset(), Vec2(0, -700));
    // The finger goes 60 right and 100 up; only the upward part counts, so -700 becomes -600.
    runner_.drag({100, 150}, {160, 250}, 0.2);
    EXPECT_NEAR(view_->getContentOffset().y, -600, 0.01);
    EXPECT_EQ(view_->getContentOffset().x, 0);  // vertical only
    EXPECT_GT(delegate_.calls, 1);
    runner_.advance(1);  // it glides on a little after release
    float glided = view_->getContentOffset().y;
    // The glide is checked as a range: more than 10 and less than 150 points beyond the -600 where
    // the finger let go.
    EXPECT_GT(glided, -590);
    EXPECT_LT(glided, -450);

    // Dragging far past the end stops at the container's bottom edge.
    runner_.drag({100, 110}, {100, 390}, 0.1);
    // Each of the three drags is 280 points long, 840 together, where fewer than 590 are left to
    // travel.
    runner_.drag({100, 110}, {100, 390}, 0.1);
    runner_.drag({100, 110}, {100, 390}, 0.1);
    runner_.advance(1);
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));

    // Touches outside the window do not scroll it.
    runner_.drag({100, 450}, {100, 600}, 0.1);
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));
}

TEST_F(RenderScrollViewTest, SwitchedOffTouchLeavesTheOffsetAlone) {
    view_->setTouchEnabled(false);
    runner_.drag({100, 150}, {100, 250}, 0.1);
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, -700));
    // Touch is on again, so only the direction can hold the offset now: the drag is purely
    // vertical and the view takes horizontal movement.
    view_->setTouchEnabled(true);
    view_->setDirection(ScrollView::Direction::Horizontal);
    runner_.drag({100, 150}, {100, 250}, 0.1);
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, -700));
}

TEST_F(RenderScrollViewTest, AnimatedOffsetArrivesOverItsDuration) {
    view_->setContentOffsetInDuration({0, -100}, 0.4f);
    runner_.advance(0.2);
    // Half of the 0.4 s has gone, so half of the 600 points: -700 + 300 = -400, with room for the
    // size of a frame.
    EXPECT_NEAR(view_->getContentOffset().y, -400, 10);
    // 0.5 s in all, past the end of the move, which must land exactly on its target.
    runner_.advance(0.3);
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, -100));
    // A touch stops an animation under way.
    view_->setContentOffsetInDuration({0, -700}, 1);
    runner_.advance(0.25);
    runner_.touch(TouchPhase::Began, {100, 200});
    float stopped = view_->getContentOffset().y;
    // The finger stays down for longer than the 0.75 s the move still needed, so an unchanged
    // offset means it was stopped and not merely slow.
    runner_.advance(1);
    EXPECT_EQ(view_->getContentOffset().y, stopped);
    runner_.touch(TouchPhase::Ended, {100, 200});
}

TEST_F(RenderScrollViewTest, DrawsOnlyInsideItsWindow) {
    auto pixels = rendertest::drawOffscreen(scene_, 300, 500);
    EXPECT_EQ(rendertest::inkedPixels(pixels.get(), 0, 0, 300, 500), 200 * 300);
    // The window covers x 0 to 199 and y 100 to 399. Each pair of samples takes the last cell
    // inside and the next one outside, at the lower left and the upper right corner.
    EXPECT_EQ(rendertest::pixelAt(pixels.get(), 0, 100).a, 255);
    EXPECT_EQ(rendertest::pixelAt(pixels.get(), 0, 99).a, 0);
    EXPECT_EQ(rendertest::pixelAt(pixels.get(), 199, 399).a, 255);
    EXPECT_EQ(rendertest::pixelAt(pixels.get(), 199, 400).a, 0);
}

TEST_F(RenderScrollViewTest, TheWheelOverTheWindowMovesItANotchAtATimeWithinBounds) {
    // The rows run in order on one view, each starting where the row before left it. Two notches
    // down and one back leave the view one notch below the top, and the two misses must keep it
    // there. The 40-notch rows then run into each end.
    struct WheelCase {
        const char* what;
        Vec2 at;
        float notches;
        float offsetAfter;
    };
    // From the top (-700): turning towards the user shows what is below.
    const WheelCase cases[] = {
        {"two notches down", {100, 250}, -2, -700 + 2 * ScrollView::kPointsPerWheelNotch},
        {"one back up", {100, 250}, 1, -700 + ScrollView::kPointsPerWheelNotch},
        {"beside the window", {250, 250}, -3, -700 + ScrollView::kPointsPerWheelNotch},
        {"below the window", {100, 50}, -3, -700 + ScrollView::kPointsPerWheelNotch},
        {"far past the top", {100, 250}, 40, -700},
        {"far past the bottom", {100, 250}, -40, 0},
    };
    for (const WheelCase& c : cases) {
        runner_.scroll(c.at, c.notches);
        EXPECT_EQ(view_->getContentOffset(), Vec2(0, c.offsetAfter)) << c.what;
    }
    // The view now stands at the bottom, where turning up by 3 would move it if touch were on.
    view_->setTouchEnabled(false);
    runner_.scroll({100, 250}, 3);
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, 0));
}

TEST_F(RenderScrollViewTest, OnlyTheFrontWindowUnderThePointerTakesTheWheel) {
    ScrollView* front =
        ScrollView::create(Size(200, 300), LayerColor::create(Color4B(), 200, 1000));
    front->setPosition({0, 100});
    front->setContentOffset({0, -700});
    // Lies exactly over the first view at the same offset, so the pointer is inside both and the
    // order, 1 against 0, decides which one scrolls.
    scene_->addChild(front, 1);
    runner_.scroll({100, 250}, -1);
    EXPECT_EQ(front->getContentOffset(), Vec2(0, -700 + ScrollView::kPointsPerWheelNotch));
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, -700));
}
