/*
 * Checks the widgets at the top of the field: the area's clean rate panel, the coin panel, the
 * header that holds both, and the location panel. Each test builds a widget, feeds it values and
 * reads the result back from its tagged children, without comparing rendered pixels. Rates are
 * whole numbers in tenths of a percent, so 1000 is a complete area, and one rate drives the text,
 * the bar and the icons. The bounce of the area's name needs frames from the runner, while the
 * icons' turns are stepped by direct calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/AreaCleanRatePanel.h"
#include "ui/GameHeaderLayer.h"
#include "ui/LocationDispPanelLayer.h"
#include "ui/SyscoinPanelLayer.h"
#include "ui/UiTestWorld.h"

using engine::Vec2;

namespace {

// Adds shortcuts to the shared test world for building a rate panel and reaching its children by
// tag.
class UiHeaderPanelsTest : public UiTestWorld {
  protected:
    // The size is set before `initView`, the order the other tests here keep as well. The panel
    // joins the running scene so that its actions advance with `runner_`.
    AreaCleanRatePanel* addPanel(const std::string& name, int rate) {
        AreaCleanRatePanel* panel = AreaCleanRatePanel::create();
        panel->setAnchorPoint({0, 0});
        panel->setContentSize({620, 120});
        panel->initView(name, rate);
        scene()->addChild(panel);
        return panel;
    }

    // The cast is unchecked and the child is used at once, so the tag must belong to an existing
    // label.
    static std::string labelText(const engine::Node* parent, int tag) {
        return static_cast<const engine::Label*>(parent->getChildByTag(tag))->getString();
    }

    // The part of the bar that shows, in the panel's own space.
    static engine::Rect barShown(const AreaCleanRatePanel* panel) {
        auto* bar = static_cast<engine::ClippingNode*>(
            panel->getChildByTag(AreaCleanRatePanel::kBarClipTag));
        // The identity transform leaves out the panel's place in the world, so the expected
        // rectangles hold wherever the panel stands.
        return bar->getClipRect(engine::AffineTransform::identity());
    }

    // Serves the right frame as well as the two icons, since all three are sprites. The cast is
    // unchecked.
    static engine::Sprite* icon(const AreaCleanRatePanel* panel, int tag) {
        return static_cast<engine::Sprite*>(panel->getChildByTag(tag));
    }
};

TEST_F(UiHeaderPanelsTest, RateTextShowsTenthsOfAPercentWithOneDecimalAndAWholeHundred) {
    // Only the full 1000 drops its decimal: 999 gives "99.9", and zero still reads "0.0".
    const std::pair<int, std::string> cases[] = {{1000, "100"}, {999, "99.9"}, {0, "0.0"},
                                                 {5, "0.5"},    {500, "50.0"}, {10, "1.0"}};
    for (const auto& [rate, text] : cases) {
        EXPECT_EQ(AreaCleanRatePanel::getRateString(rate), text) << rate;
    }
}

TEST_F(UiHeaderPanelsTest, BarShowsTheRateAsAShareOfItsWidth) {
    AreaCleanRatePanel* panel = addPanel("Shibuya", 0);
    EXPECT_EQ(labelText(panel, AreaCleanRatePanel::kRateLabelTag), "0.0");
    EXPECT_FLOAT_EQ(barShown(panel).size.width, 0);
    // The full bar is 416 wide, so 250 gives 416 × 250 / 1000 = 104 and 999 gives 415.584, just
    // short of full.
    const std::pair<int, float> cases[] = {{250, 104}, {999, 415.584f}, {1000, 416}};
    for (const auto& [rate, width] : cases) {
        // No frame is run between this call and the checks: the bar's width and the text must hold
        // the new rate at once, whatever the action still animates.
        panel->setCleanRateWithAction(rate);
        engine::Rect shown = barShown(panel);
        // Origin and height stay the same for each rate, so the bar grows to the right only.
        EXPECT_EQ(shown.origin, Vec2(14, 10)) << rate;
        EXPECT_NEAR(shown.size.width, width, 0.01) << rate;
        EXPECT_FLOAT_EQ(shown.size.height, 102) << rate;
        EXPECT_EQ(labelText(panel, AreaCleanRatePanel::kRateLabelTag),
                  AreaCleanRatePanel::getRateString(rate));
    }
}

TEST_F(UiHeaderPanelsTest, CompleteAreaShowsTheCompleteLookAndItsIconsStandStill) {
    AreaCleanRatePanel* panel = addPanel("Shibuya", 1000);
    EXPECT_TRUE(panel->isComplete());
    EXPECT_EQ(labelText(panel, AreaCleanRatePanel::kRateLabelTag), "100");
    EXPECT_TRUE(
        shows(icon(panel, AreaCleanRatePanel::kRightFrameTag), "system/area_clean_rate_bg01.png"));
    EXPECT_TRUE(
        shows(icon(panel, AreaCleanRatePanel::kFirstIconTag), "system/area_clean_rate_img02.png"));
    EXPECT_FLOAT_EQ(icon(panel, AreaCleanRatePanel::kFirstIconTag)->getRotation(), 0);
    // Twenty steps are well past the six within which an unclean area's icon must first change, so
    // an icon still at index 0 is truly at rest.
    for (int step = 0; step < 20; ++step) panel->updateIconImage();
    EXPECT_EQ(panel->getShownIconIndex(), 0);
    EXPECT_TRUE(icon(panel, AreaCleanRatePanel::kFirstIconTag)->isVisible());
}

TEST_F(UiHeaderPanelsTest, UncleanAreaIconsTakeTurnsEveryFourStepsAfterAShortRandomStart) {
    // 999 is the highest rate that is not complete, so this also pins the boundary between the two
    // looks.
    AreaCleanRatePanel* panel = addPanel("Shibuya", 999);
    EXPECT_FALSE(panel->isComplete());
    engine::Sprite* first = icon(panel, AreaCleanRatePanel::kFirstIconTag);
    engine::Sprite* second = icon(panel, AreaCleanRatePanel::kSecondIconTag);
    EXPECT_TRUE(shows(first, "system/area_clean_rate_img01.png"));
    EXPECT_TRUE(
        shows(icon(panel, AreaCleanRatePanel::kRightFrameTag), "system/area_clean_rate_bg03.png"));
    EXPECT_FLOAT_EQ(first->getRotation(), 12);
    EXPECT_FLOAT_EQ(second->getRotation(), -6);
    EXPECT_FALSE(second->isVisible());
    // Both icons are drawn at 56 × 56, standing on (466, 14), under the caption.
    for (engine::Sprite* sprite : {first, second}) {
        EXPECT_EQ(sprite->getPosition(), Vec2(466, 14));
        EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0));
        // The test pictures are 20 × 10, so a square of 56 needs unequal scales, 2.8 across and
        // 5.6 up. A single scale for both axes would fail here.
        EXPECT_FLOAT_EQ(sprite->getScaleX() * kPictureWidth, 56);
        EXPECT_FLOAT_EQ(sprite->getScaleY() * kPictureHeight, 56);
    }

    // The first turn has a random length, so the steps are counted and checked against a range.
    // The cap of 10 ends the loop if the icon never changes.
    int firstChange = 0;
    while (panel->getShownIconIndex() == 0 && firstChange < 10) {
        panel->updateIconImage();
        ++firstChange;
    }
    EXPECT_GE(firstChange, 4);
    EXPECT_LE(firstChange, 6);
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(first->isVisible());
    // After the first change the count is exact: three steps leave the second icon showing and the
    // fourth brings the first one back.
    for (int step = 0; step < 3; ++step) panel->updateIconImage();
    EXPECT_EQ(panel->getShownIconIndex(), 1);
    panel->updateIconImage();
    EXPECT_EQ(panel->getShownIconIndex(), 0);
}

TEST_F(UiHeaderPanelsTest, AreaNameBouncesAndSettlesBackInPlace) {
    AreaCleanRatePanel* panel = addPanel("", 0);
    panel->setAreaNameWithAction("Shinjuku");
    engine::Node* name = panel->getChildByTag(AreaCleanRatePanel::kAreaNameTag);
    EXPECT_EQ(labelText(panel, AreaCleanRatePanel::kAreaNameTag), "Shinjuku");
    // Before any frame has run the name already stands at y 68, which is 12 below its resting
    // place at 80.
    EXPECT_EQ(name->getPosition(), Vec2(24, 68));
    // At 0.2 s the name is stretched upwards only, 1.4 times its height at its normal width.
    runner_.advance(0.2);
    EXPECT_FLOAT_EQ(name->getScaleY(), 1.4f);
    EXPECT_FLOAT_EQ(name->getScaleX(), 1);
    // At 1.2 s in all, the bounce must be over, with position and scale back at their resting
    // values and no drift left behind.
    runner_.advance(1.0);
    EXPECT_EQ(name->getPosition(), Vec2(24, 80));
    EXPECT_FLOAT_EQ(name->getScaleY(), 1);
}

TEST_F(UiHeaderPanelsTest, HeaderPlacesItsPanelsAndForwardsTheValues) {
    GameHeaderLayer* header = GameHeaderLayer::create();
    header->setAnchorPoint({0, 0});
    header->setContentSize({640, 220});
    header->setPosition(0, 816);
    header->initView();
    scene()->addChild(header, 6, 6);
    EXPECT_EQ(header->getCoinPanel()->getPosition(), Vec2(6, 0));
    EXPECT_EQ(header->getCoinPanel()->getContentSize(), engine::Size(280, 120));
    // The rate panel starts at y 100 and is 120 high, so it ends exactly at the header's height of
    // 220.
    EXPECT_EQ(header->getCleanRatePanel()->getPosition(), Vec2(10, 100));
    EXPECT_EQ(header->getCleanRatePanel()->getContentSize(), engine::Size(620, 120));
    EXPECT_EQ(labelText(header->getCleanRatePanel(), AreaCleanRatePanel::kRateLabelTag), "0.0");
    EXPECT_EQ(labelText(header->getCoinPanel(), SyscoinPanelLayer::kCoinLabelTag), "0");

    header->setCoinNumber(99999);
    EXPECT_EQ(labelText(header->getCoinPanel(), SyscoinPanelLayer::kCoinLabelTag), "99999");
    // As with the rate, the label must hold the new number without a frame being run, here also
    // when the value falls from 99999 to 1234.
    header->setCoinNumberWithAction(1234);
    EXPECT_EQ(labelText(header->getCoinPanel(), SyscoinPanelLayer::kCoinLabelTag), "1234");
    header->setAreaCleanRate("Shibuya", 415);
    EXPECT_EQ(labelText(header->getCleanRatePanel(), AreaCleanRatePanel::kAreaNameTag), "Shibuya");
    // 415 tenths of a percent reads "41.5", which shows that the header passes the raw rate on and
    // the panel does the formatting.
    EXPECT_EQ(labelText(header->getCleanRatePanel(), AreaCleanRatePanel::kRateLabelTag), "41.5");
    header->setAreaCleanRateWithAction(1000);
    EXPECT_EQ(labelText(header->getCleanRatePanel(), AreaCleanRatePanel::kRateLabelTag), "100");
}

TEST_F(UiHeaderPanelsTest, CoinLabelStandsRightAlignedInsideTheFrame) {
    SyscoinPanelLayer* coins = SyscoinPanelLayer::create();
    coins->setContentSize({280, 120});
    coins->initView();
    auto* label =
        static_cast<engine::Label*>(coins->getChildByTag(SyscoinPanelLayer::kCoinLabelTag));
    // The label is anchored by its right edge, 20 inside the panel's width of 280, so longer
    // numbers grow leftwards, towards the coin mark.
    EXPECT_EQ(label->getPosition(), Vec2(260, 46));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(1, 0));
    EXPECT_EQ(label->getTextColor(), engine::Color4B(128, 64, 0, 255));

    // The coin mark stands on the left, level with the number and clear of its widest value.
    auto* mark =
        static_cast<engine::Sprite*>(coins->getChildByTag(SyscoinPanelLayer::kCoinMarkTag));
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(shows(mark, "system/syscoin_mark01.png"));
    // The mark therefore takes x 20 to 76 and y 34 to 90; the number has to stay to the right of
    // 76.
    EXPECT_EQ(mark->getBoundingBox(), engine::Rect(20, 34, 56, 56));
    coins->setCoinNumber(99999);
    EXPECT_FALSE(mark->getBoundingBox().intersectsRect(label->getBoundingBox()));
    // Level means here that the number's middle lies between the mark's lower and upper edge, not
    // that their centres match.
    EXPECT_LT(mark->getBoundingBox().getMinY(), label->getBoundingBox().getMidY());
    EXPECT_GT(mark->getBoundingBox().getMaxY(), label->getBoundingBox().getMidY());
}

// The text is set after `initView`, and neither a scene nor a frame is needed to read it back.
TEST_F(UiHeaderPanelsTest, LocationPanelShowsItsText) {
    LocationDispPanelLayer* location = LocationDispPanelLayer::create();
    location->setContentSize({400, 60});
    location->initView();
    location->setLocationText("Minato-ku");
    EXPECT_EQ(labelText(location, LocationDispPanelLayer::kLocationLabelTag), "Minato-ku");
    EXPECT_TRUE(shows(
        static_cast<engine::Sprite*>(location->getChildByTag(LocationDispPanelLayer::kFrameTag)),
        "system/text_frame03.png"));
}

}  // namespace
