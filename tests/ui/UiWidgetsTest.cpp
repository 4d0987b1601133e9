/*
 * Drives the widgets through simulated touches and virtual time, then reads back positions, sizes,
 * colours and visibility. Each test builds one widget or more in the scene of its own UiTestWorld,
 * sends input through the runner and advances the clock by chosen amounts. The asset pictures are
 * only 20 × 10, so an expected width such as 110 or 200 shows that the widget stretched its
 * picture. Expected numbers follow from the sizes and times set in the same test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Touch.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/Sprite.h"
#include "ui/DuvScrollView.h"
#include "ui/MenuButton.h"
#include "ui/MovingBgLayer.h"
#include "ui/RectFlashView.h"
#include "ui/RotateBgLayer.h"
#include "ui/SwitchingImageView.h"
#include "ui/TupPointLayer.h"
#include "ui/UiTestWorld.h"
#include "ui/XTLayer.h"

using engine::Vec2;

namespace {

// Adds nothing to the base; it only gives these tests a suite name of their own.
class UiWidgetsTest : public UiTestWorld {};

TEST_F(UiWidgetsTest, TapMarkerFlashesWhereTheFingerLeftAndLetsTheTouchThrough) {
    addTouchCounterBelow();
    TupPointLayer* marker = TupPointLayer::create();
    marker->setPosition(100, 50);
    marker->initView();
    scene()->addChild(marker, 23, 23);
    auto* sprite = static_cast<engine::Sprite*>(marker->getChildByTag(TupPointLayer::kMarkerTag));
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_FLOAT_EQ(sprite->getBoundingBox().size.width, 64);

    runner_.tap({300, 400});
    // The layer below still hears the tap, so the marker does not swallow it.
    EXPECT_EQ(touchesBelow(), 1);
    EXPECT_TRUE(sprite->isVisible());
    // The sprite's position is relative to the marker, which sits at (100, 50): (300, 400) becomes
    // (200, 350).
    EXPECT_EQ(sprite->getPosition(), Vec2(200, 350));
    EXPECT_EQ(sprite->getOpacity(), 100);
    runner_.advance(0.1);
    EXPECT_GT(sprite->getBoundingBox().size.width, 64);
    runner_.advance(0.1);
    // The whole flash lasts 0.2 s: the width doubles from 64 to 128, and the sprite is hidden
    // again at the end.
    EXPECT_FLOAT_EQ(sprite->getBoundingBox().size.width, 128);
    EXPECT_FALSE(sprite->isVisible());

    // A second tap during the growth starts over at the natural size.
    runner_.tap({10, 10});
    runner_.advance(0.1);
    runner_.tap({20, 20});
    EXPECT_FLOAT_EQ(sprite->getBoundingBox().size.width, 64);
    // (20, 20) less the marker's (100, 50); a tap to the left of or below the marker gives
    // negative coordinates.
    EXPECT_EQ(sprite->getPosition(), Vec2(-80, -30));
}

TEST_F(UiWidgetsTest, MenuButtonIsDrawnAtItsSizeGreysWhilePressedAndCallsBack) {
    int presses = 0;
    MenuButton* button = MenuButton::createMenuButton(
        "system/button_ok02.png", [&](engine::Ref*) { ++presses; }, engine::Size(110, 110));
    // With its corner at (10, 0) and a size of 110, the button covers x from 10 to 120. The touch
    // at x = 60 is therefore a hit and the tap at x = 130 a miss.
    button->setPosition(10, 0);
    scene()->addChild(button, 9, 9);
    EXPECT_EQ(button->getContentSize(), engine::Size(110, 110));
    auto* item = static_cast<engine::MenuItemSprite*>(button->getButtonItem());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), engine::Size(110, 110));
    EXPECT_EQ(item->getSelectedImage()->getColor(), engine::Color3B(180, 180, 180));
    EXPECT_FLOAT_EQ(item->getNormalImage()->getBoundingBox().size.width, 110);

    // Beginning and end are sent apart so that the pressed look can be checked between them; a tap
    // would already have released the button.
    runner_.touch(engine::TouchPhase::Began, {60, 50});
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    runner_.touch(engine::TouchPhase::Ended, {60, 50});
    EXPECT_EQ(presses, 1);
    runner_.tap({130, 50});
    EXPECT_EQ(presses, 1);
}

TEST_F(UiWidgetsTest, MenuButtonAnchoredAtItsMiddleIsPressedAroundItsPosition) {
    int presses = 0;
    MenuButton* button = MenuButton::createMenuButton(
        "system/button_ok02.png", [&](engine::Ref*) { ++presses; }, engine::Size(100, 100));
    // Centred on (320, 500), the 100 × 100 button covers 270 to 370 by 450 to 550. Both taps tell
    // the anchors apart: with a corner anchor, (280, 460) would miss and (380, 500) would hit.
    button->setButtonAnchorPoint({0.5f, 0.5f});
    button->setPosition(320, 500);
    scene()->addChild(button);
    EXPECT_EQ(button->getButtonItem()->getAnchorPoint(), Vec2(0.5f, 0.5f));
    runner_.tap({280, 460});
    EXPECT_EQ(presses, 1);
    runner_.tap({380, 500});
    EXPECT_EQ(presses, 1);
}

TEST_F(UiWidgetsTest, FrozenScrollViewNeitherScrollsNorHoldsTheTouch) {
    addTouchCounterBelow();
    engine::Node* container = engine::Node::create();
    container->setContentSize({640, 2000});
    DuvScrollView* view = DuvScrollView::create(engine::Size(640, 600), container);
    view->setPosition(0, 100);
    scene()->addChild(view);
    // The lowest offset is the view height less the container height, 600 - 2000 = -1400, which
    // shows the top of the content. Dragging upwards from here has room to raise the offset.
    view->setContentOffset({0, -1400});
    EXPECT_TRUE(view->isScrollTouchEnabled());

    view->setScrollTouchEnabled(false);
    runner_.drag({320, 300}, {320, 500});
    runner_.scroll({320, 300}, -1);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -1400));
    // Only the drag counts as a touch; the wheel scroll adds none.
    EXPECT_EQ(touchesBelow(), 1);

    view->setScrollTouchEnabled(true);
    runner_.drag({320, 300}, {320, 500});
    // The drag covers 200 points, but the test asks for just over 100 of them, so it does not
    // depend on the exact distance scrolled.
    EXPECT_GT(view->getContentOffset().y, -1400 + 100);
    // The touch reaches the layer below even while the view scrolls, so the count rises here too.
    EXPECT_EQ(touchesBelow(), 2);
}

TEST_F(UiWidgetsTest, FreezingDuringADragStillLetsItEnd) {
    engine::Node* container = engine::Node::create();
    container->setContentSize({640, 2000});
    DuvScrollView* view = DuvScrollView::create(engine::Size(640, 600), container);
    scene()->addChild(view);
    view->setContentOffset({0, -1000});
    runner_.touch(engine::TouchPhase::Began, {320, 300});
    runner_.touch(engine::TouchPhase::Moved, {320, 350});
    EXPECT_TRUE(view->isDragging());
    // Frozen in mid-drag: the 50 points moved so far stay, the next 100 are ignored, and the end
    // of the touch must still clear the dragging state. The offset ends at -1000 + 50 = -950.
    view->setScrollTouchEnabled(false);
    runner_.touch(engine::TouchPhase::Moved, {320, 450});
    runner_.touch(engine::TouchPhase::Ended, {320, 450});
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -950));
}

// Logs the list handlers it hears.
class LoggingXTLayer : public XTLayer {
  public:
    static LoggingXTLayer* create() {
        auto* layer = new LoggingXTLayer();
        return engine::autoreleaseIfInitialised(layer, layer->init());
    }
    void onTouchesBegan(const std::vector<engine::Touch*>& t, engine::Event*) override {
        log("began", t);
    }
    void onTouchesMoved(const std::vector<engine::Touch*>& t, engine::Event*) override {
        log("moved", t);
    }
    void onTouchesEnded(const std::vector<engine::Touch*>& t, engine::Event*) override {
        log("ended", t);
    }
    std::vector<std::string> heard;

  private:
    void log(const std::string& phase, const std::vector<engine::Touch*>& touches) {
        // front() needs a non-empty list. The cast drops any fraction of x.
        heard.push_back(phase + ":" + std::to_string(touches.size()) + ":" +
                        std::to_string(static_cast<int>(touches.front()->getLocation().x)));
    }
};

TEST_F(UiWidgetsTest, MultiTouchAdapterHandsEachTouchOnAsAListOfOne) {
    LoggingXTLayer* layer = LoggingXTLayer::create();
    scene()->addChild(layer);
    runner_.touch(engine::TouchPhase::Began, {10, 10});
    runner_.touch(engine::TouchPhase::Moved, {20, 10});
    runner_.touch(engine::TouchPhase::Ended, {30, 10});
    // The second touch uses another id and is cancelled instead of ended, so its beginning is the
    // last thing logged.
    runner_.touch(engine::TouchPhase::Began, {40, 10}, 1);
    runner_.touch(engine::TouchPhase::Cancelled, {50, 10}, 1);
    EXPECT_EQ(layer->heard,
              (std::vector<std::string>{"began:1:10", "moved:1:20", "ended:1:30", "began:1:40"}));
}

TEST_F(UiWidgetsTest, MovingBackgroundScrollsRightWithoutASeam) {
    MovingBgLayer* layer = MovingBgLayer::create();
    layer->setContentSize({640, 1136});
    layer->initView("system/text_frame03.png");
    scene()->addChild(layer);
    layer->startAction();
    // Both pointers are taken before the motion starts, because the order inside getBackgrounds()
    // changes when the copies swap.
    engine::Sprite* first = layer->getBackgrounds()[0];
    engine::Sprite* second = layer->getBackgrounds()[1];
    EXPECT_EQ(first->getPosition(), Vec2(0, 0));
    EXPECT_EQ(second->getPosition(), Vec2(-640, 0));
    // The clock stands at 1, 3.5, 5, 5.5 and 8.5 s after the steps. One width takes 5 s, so the
    // third check falls right on the swap and the fourth just after it.
    for (double t : {1.0, 2.5, 1.5, 0.5, 3.0}) {
        runner_.advance(t);
        // The two copies always touch and cover the screen.
        EXPECT_FLOAT_EQ(std::fabs(first->getPositionX() - second->getPositionX()), 640);
        float left = std::min(first->getPositionX(), second->getPositionX());
        EXPECT_LE(left, 0);
        EXPECT_GE(left, -640);
    }
    // After 8.5 s the copies have swapped roles once: the second leads.
    EXPECT_EQ(layer->getBackgrounds()[0], second);
    // The second copy reached 0 at 5 s and has moved for 3.5 s since: 640 * 3.5 / 5 = 448.
    EXPECT_NEAR(second->getPositionX(), 640 * 3.5 / 5, 0.5);
}

TEST_F(UiWidgetsTest, HalfTurningBackgroundStartsOverUprightAndAFullTurnGoesOn) {
    struct Case {
        bool fullTurn;
        float afterOneTurn;
        float afterTwoTurns;
    };
    // One turn takes 2 s. The half turn runs to 180 degrees and falls back to 0, so it reads 90, 0
    // and 0 after 1, 2 and 4 s. The full turn adds 359 degrees each time without falling back:
    // 179.5, 359 and 718.
    for (const Case& c : {Case{false, 0, 0}, Case{true, 359, 718}}) {
        RotateBgLayer* layer = RotateBgLayer::create();
        layer->setContentSize({640, 640});
        layer->initView("system/tup_effect01.png", engine::Size(900, 900), c.fullTurn);
        scene()->addChild(layer);
        engine::Node* image = layer->getChildByTag(RotateBgLayer::kImageTag);
        EXPECT_EQ(image->getPosition(), Vec2(320, 320));
        layer->startRotate();
        runner_.advance(1);
        EXPECT_NEAR(image->getRotation(), c.fullTurn ? 179.5 : 90, 0.01);
        runner_.advance(1);
        EXPECT_NEAR(image->getRotation(), c.afterOneTurn, 0.01) << c.fullTurn;
        runner_.advance(2);
        EXPECT_NEAR(image->getRotation(), c.afterTwoTurns, 0.01) << c.fullTurn;
        layer->stopRotate();
        float stopped = image->getRotation();
        runner_.advance(1);
        EXPECT_FLOAT_EQ(image->getRotation(), stopped);
        // Takes this case's layer out of the scene before the next case adds its own.
        layer->removeFromParent();
    }
}

TEST_F(UiWidgetsTest, FlashTurnsFromBlueToWhileSwellingAndRepeats) {
    RectFlashView* flash = RectFlashView::create();
    flash->setContentSize({200, 100});
    flash->initView("system/tup_effect01.png");
    scene()->addChild(flash);
    EXPECT_FALSE(flash->isVisible());
    flash->appearAction();
    engine::Sprite* sprite = flash->getFlashSprite();
    EXPECT_TRUE(flash->isVisible());
    EXPECT_EQ(sprite->getPosition(), Vec2(100, 50));
    EXPECT_EQ(sprite->getColor(), engine::Color3B(0, 0, 255));
    EXPECT_FLOAT_EQ(sprite->getBoundingBox().size.width, 200);
    runner_.advance(0.8);
    // The end of one flash is the start of the next: blue again at the covering size.
    EXPECT_EQ(sprite->getColor(), engine::Color3B(0, 0, 255));
    EXPECT_FLOAT_EQ(sprite->getBoundingBox().size.width, 200);
    // Half of the second 0.8 s flash: red has risen on the way from blue to white, and the sprite
    // has outgrown the 200 it started with.
    runner_.advance(0.4);
    EXPECT_GT(sprite->getColor().r, 100);
    EXPECT_GT(sprite->getBoundingBox().size.width, 200);
    flash->disappearAction();
    EXPECT_FALSE(flash->isVisible());
    // Hiding alone is not enough: the repeating action has to be stopped as well, or it would go
    // on running on the hidden sprite.
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(UiWidgetsTest, SwitchingImageShowsOnlyTheSelectedLook) {
    SwitchingImageView* tab = SwitchingImageView::create();
    tab->setContentSize({200, 80});
    // The order of the list gives the index for selectImage, and index 0 is shown at first.
    tab->initView({"system/text_frame03.png", "system/button_ok02.png"});
    const auto& images = tab->getImages();
    ASSERT_EQ(images.size(), 2u);
    EXPECT_TRUE(images[0]->isVisible());
    EXPECT_FALSE(images[1]->isVisible());
    tab->selectImage(1);
    EXPECT_FALSE(images[0]->isVisible());
    EXPECT_TRUE(images[1]->isVisible());
    EXPECT_TRUE(shows(images[1], "system/button_ok02.png"));
    EXPECT_FLOAT_EQ(images[1]->getBoundingBox().size.width, 200);
}

}  // namespace
