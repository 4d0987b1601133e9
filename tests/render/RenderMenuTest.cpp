/*
 * Drives a menu button with simulated touches on a headless runner and checks when its callback
 * runs, which of its two pictures shows and which touches get past it to the scene. SetUp builds a
 * fresh scene and steps one frame before a test sends its first touch. The tests then play touch
 * phases and read two counters, one raised by the button's callback and one by a listener on the
 * scene behind. TearDown empties the autorelease pool between tests.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"

using namespace engine;

namespace {

// A 100 × 40 button at (50, 50)-(150, 90) over a scene that counts the touches it gets.
class RenderMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Scene* scene = Scene::create();
        normal_ = LayerColor::create(Color4B(255, 255, 255, 255), 100, 40);
        pressed_ = LayerColor::create(Color4B(180, 180, 180, 255), 100, 40);
        // The lambda reads item_ when the press happens, by which time create has returned and the
        // member is set.
        item_ = MenuItemSprite::create(normal_, pressed_, [this](Ref* sender) {
            EXPECT_EQ(sender, item_);
            ++presses_;
        });
        // Anchored at its corner, the item takes its position as its lower left corner, which
        // gives the bounds the tests aim at.
        item_->setAnchorPoint({0, 0});
        item_->setPosition({50, 50});
        scene->addChild(Menu::createWithItem(item_), 1);

        auto* behind = EventListenerTouchOneByOne::create();
        behind->onTouchBegan = [this](Touch*, Event*) {
            ++touchesBehind_;
            return true;
        };
        Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(behind,
                                                                                            scene);
        Director::getInstance().runWithScene(scene);
        runner_.stepFrame();
    }
    void TearDown() override { AutoreleasePool::getInstance().clear(); }

    HeadlessRunner runner_;
    Node* normal_ = nullptr;
    Node* pressed_ = nullptr;
    MenuItemSprite* item_ = nullptr;
    int presses_ = 0;
    int touchesBehind_ = 0;
};

}  // namespace

TEST_F(RenderMenuTest, ReleaseOverTheItemPressesIt) {
    EXPECT_EQ(item_->getContentSize(), Size(100, 40));
    runner_.touch(TouchPhase::Began, {60, 60});
    EXPECT_TRUE(pressed_->isVisible());
    EXPECT_FALSE(normal_->isVisible());
    EXPECT_EQ(presses_, 0);
    // 80 points right and 25 up from the press, yet still inside the button (140 < 150, 85 < 90),
    // so the release counts.
    runner_.touch(TouchPhase::Ended, {140, 85});
    EXPECT_EQ(presses_, 1);
    EXPECT_TRUE(normal_->isVisible());
    EXPECT_FALSE(pressed_->isVisible());
    EXPECT_EQ(touchesBehind_, 0);  // the menu kept the touch
}

TEST_F(RenderMenuTest, SlidingOffCancelsAndMissesPassThrough) {
    runner_.touch(TouchPhase::Began, {60, 60});
    // Leaves by the right edge at x 150 while y stays in range.
    runner_.touch(TouchPhase::Moved, {200, 60});
    EXPECT_TRUE(normal_->isVisible());  // no longer highlighted
    runner_.touch(TouchPhase::Ended, {200, 60});
    EXPECT_EQ(presses_, 0);

    runner_.touch(TouchPhase::Began, {60, 60});
    // A cancelled touch must not press the item, even though it ends over it.
    runner_.touch(TouchPhase::Cancelled, {60, 60});
    EXPECT_EQ(presses_, 0);

    // Outside the button. The count of exactly 1 also shows that the two touches before, which
    // began on the item, never reached the scene.
    runner_.tap({10, 10});
    EXPECT_EQ(touchesBehind_, 1);

    // A disabled item does not hold the touch either: it goes on to the scene and the count rises
    // from 1 to 2.
    item_->setEnabled(false);
    runner_.tap({60, 60});
    EXPECT_EQ(presses_, 0);
    EXPECT_EQ(touchesBehind_, 2);
    item_->setEnabled(true);
    // The parent is the menu. The item is enabled again first, so that only the hidden menu can
    // explain the missing press.
    item_->getParent()->setVisible(false);
    runner_.tap({60, 60});
    EXPECT_EQ(presses_, 0);
}

TEST_F(RenderMenuTest, AnItemRemovedWhilePressedIsNotActivated) {
    runner_.touch(TouchPhase::Began, {60, 60});
    item_->removeFromParent();
    // Drops what the pool still holds before the release arrives; item_ may be gone from here on
    // and is not used again.
    AutoreleasePool::getInstance().clear();
    runner_.touch(TouchPhase::Ended, {60, 60});
    EXPECT_EQ(presses_, 0);
}
