/*
 * Checks how the player's numbers become gauges, icons and texts on the status layer, and tests
 * the gauge, the equipment frame and the number formatting on their own. The fixture fills the
 * application's save data and item registry first, and addStatusLayer then builds a layer that
 * takes its values from them. Later changes are sent through updateStamina, while actionCtrl moves
 * the gauge's flash on by one step per call. The formatting tests need neither the application nor
 * a scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "data/ItemData.h"
#include "data/MainData.h"
#include "engine/core/Scene.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "save/SaveData.h"
#include "save/UsableItem.h"
#include "ui/CommonGuageView.h"
#include "ui/GameEquipFrameView.h"
#include "ui/GameStatusLayer.h"
#include "ui/NumberFormat.h"
#include "ui/UiTestWorld.h"

using engine::Vec2;

namespace {

// The status layer reads the player from the application's save data.
class UiStatusLayerTest : public UiTestWorld {
  protected:
    UiStatusLayerTest() {
        // The registry must exist before the save data, which is constructed with it, and before
        // addItem, which writes to it.
        app_.mainData = new MainData();
        app_.mainData->init(640, 1136);
        app_.saveData = new SaveData(app_.mainData);
        addItem("w1", "item/weapon01.png", 5);
        addItem("p1", "item/protector01.png", 3);
        SaveData& save = *app_.saveData;
        save.currentWeaponID = "w1";
        save.currentProtectorID = "p1";
        save.baseAttackPoint = 10;
        save.staminaCurrentPoint = 30;
        save.staminaMaxPoint = 100;
        // The numbers are chosen so the attack text can be checked: base 10 plus effect 5 times
        // count 2 gives 20. The protector gets no such entry, and guard still shows its effect of
        // 3.
        auto* weapon = new UsableItem();
        weapon->itemID = "w1";
        weapon->count = 2;
        save.usableItems.push_back(weapon);
    }

    void addItem(const std::string& id, const std::string& image, int effectValue) {
        auto item = std::make_unique<ItemData>();
        item->serialId = id;
        item->imageName = image;
        item->effectValue = effectValue;
        // The registry receives a plain pointer while items_ keeps ownership, so get() has to come
        // before the move empties the local pointer.
        app_.mainData->items.push_back(item.get());
        items_.push_back(std::move(item));
    }

    GameStatusLayer* addStatusLayer() {
        GameStatusLayer* status = GameStatusLayer::create();
        status->setAnchorPoint({0, 0});
        status->setContentSize({320, 100});
        status->setPosition(320, 820);
        // The first texts, icons and gauge width come from the save data, so a test that needs
        // other values must set them before calling addStatusLayer.
        status->initView();
        scene()->addChild(status, 7, 7);
        return status;
    }

    // The cast is unchecked: the tag must belong to an existing label, or the call has undefined
    // behaviour.
    static std::string labelText(const engine::Node* parent, int tag) {
        return static_cast<const engine::Label*>(parent->getChildByTag(tag))->getString();
    }

    // The shown part of a gauge in its own space.
    static engine::Rect shownPart(const CommonGuageView* guage) {
        auto* clip =
            static_cast<engine::ClippingNode*>(guage->getChildByTag(CommonGuageView::kClipTag));
        // The identity transform adds no scale or offset, so the width can be compared directly
        // with ratio times content width.
        return clip->getClipRect(engine::AffineTransform::identity());
    }

    // Items first: the registry holds them by pointer and the app deletes the registry.
    std::vector<std::unique_ptr<ItemData>> items_;
    GameApp app_;
};

TEST_F(UiStatusLayerTest, ShowsThePlayersStaminaEquipmentAttackAndGuard) {
    GameStatusLayer* status = addStatusLayer();
    EXPECT_EQ(labelText(status, GameStatusLayer::kStaminaLabelTag), "30/100");
    EXPECT_EQ(labelText(status, GameStatusLayer::kAttackLabelTag), "ATK 20");
    EXPECT_EQ(labelText(status, GameStatusLayer::kGuardLabelTag), "DEF 3");
    // 30 of 100 fills 0.3 of the 306 wide gauge, about 91.8.
    EXPECT_NEAR(shownPart(status->getStaminaGuage()).size.width, 0.3 * 306, 0.01);
    EXPECT_FALSE(status->isFlushingNow());

    // Goes from the equipment frame to its clipping node and returns the picture inside; the count
    // check guards against stacked icons, but as a non-fatal check it doesn't stop front() from
    // running on an empty list.
    auto iconOf = [&](int tag) {
        engine::Node* clip =
            status->getChildByTag(tag)->getChildByTag(GameEquipFrameView::kClipTag);
        EXPECT_EQ(clip->getChildrenCount(), 1u);
        return static_cast<engine::Sprite*>(clip->getChildren().front());
    };
    EXPECT_TRUE(shows(iconOf(GameStatusLayer::kWeaponIconTag), "item/weapon01.png"));
    EXPECT_TRUE(shows(iconOf(GameStatusLayer::kProtectorIconTag), "item/protector01.png"));
    EXPECT_EQ(status->getChildByTag(GameStatusLayer::kProtectorIconTag)->getPosition(),
              Vec2(150, 0));
    EXPECT_FLOAT_EQ(iconOf(GameStatusLayer::kWeaponIconTag)->getBoundingBox().size.width, 40);
}

TEST_F(UiStatusLayerTest, GaugeAndLabelSitOverTheFrame) {
    GameStatusLayer* status = addStatusLayer();
    CommonGuageView* guage = status->getStaminaGuage();
    EXPECT_EQ(guage->getPosition(), Vec2(4, 48));
    EXPECT_EQ(guage->getContentSize(), engine::Size(306, 32));
    engine::Node* flush = status->getChildByTag(GameStatusLayer::kFlushLayerTag);
    // The flash must cover the gauge exactly, so it shares its position and size.
    EXPECT_EQ(flush->getPosition(), Vec2(4, 48));
    EXPECT_EQ(flush->getContentSize(), engine::Size(306, 32));
    EXPECT_FALSE(flush->isVisible());
    engine::Node* label = status->getChildByTag(GameStatusLayer::kStaminaLabelTag);
    // Half of the gauge's 306 is 153, which puts the label at the horizontal middle, (157, 54).
    EXPECT_EQ(label->getPosition(), Vec2(4 + 153, 48 + 6));
    engine::Rect frame = status->getChildByTag(GameStatusLayer::kGuageFrameTag)->getBoundingBox();
    // The frame leaves a margin of 4 around the gauge: it starts at 48 - 4 = 44 and measures 306 +
    // 8 by 32 + 8.
    EXPECT_EQ(frame.origin, Vec2(0, 44));
    EXPECT_FLOAT_EQ(frame.size.width, 314);
    EXPECT_FLOAT_EQ(frame.size.height, 40);
}

TEST_F(UiStatusLayerTest, StaminaChangeFlashesTheGaugeForFourStepsAndARestartBeginsAgain) {
    GameStatusLayer* status = addStatusLayer();
    engine::Node* flush = status->getChildByTag(GameStatusLayer::kFlushLayerTag);
    status->updateStamina(50, 100);
    EXPECT_EQ(labelText(status, GameStatusLayer::kStaminaLabelTag), "50/100");
    EXPECT_NEAR(shownPart(status->getStaminaGuage()).size.width, 153, 0.01);
    // The first step shows full opacity and each later one takes off 80. Only three of the four
    // steps run here, so the next change arrives in the middle of a flash.
    for (int expected : {255, 175, 95}) {
        status->actionCtrl();
        EXPECT_TRUE(flush->isVisible());
        EXPECT_EQ(flush->getOpacity(), expected);
    }
    // The change restarts the flash at 255 instead of continuing with 15.
    status->updateStamina(49, 100);
    std::vector<int> shown;
    for (int step = 0; step < 6; ++step) {
        status->actionCtrl();
        // Hidden steps are stored as -1, which no opacity can equal. After 15 another 80 would go
        // below zero, so the fifth step hides the flash.
        shown.push_back(flush->isVisible() ? flush->getOpacity() : -1);
    }
    EXPECT_EQ(shown, (std::vector<int>{255, 175, 95, 15, -1, -1}));
    EXPECT_FALSE(status->isFlushingNow());
    // Opacity is back at full once the flash ends, although the node is hidden.
    EXPECT_EQ(flush->getOpacity(), 255);
}

TEST_F(UiStatusLayerTest, APlayerWithoutMaximumShowsAnEmptyGauge) {
    // Set before the layer is built so that initView already meets the zero. The text shows it as
    // it is, while the ratio must not come from a division by zero.
    app_.saveData->staminaMaxPoint = 0;
    GameStatusLayer* status = addStatusLayer();
    EXPECT_EQ(labelText(status, GameStatusLayer::kStaminaLabelTag), "30/0");
    EXPECT_FLOAT_EQ(shownPart(status->getStaminaGuage()).size.width, 0);
}

TEST_F(UiStatusLayerTest, GaugeShowsItsRatioCappedAtFullAndEmptyAtZero) {
    CommonGuageView* guage = CommonGuageView::create();
    guage->setContentSize({200, 40});
    guage->initView("system/battle_guage_bg01.png", "system/battle_guage_front01.png");
    // Before any ratio is given the gauge stands at half of its 200 width.
    EXPECT_FLOAT_EQ(shownPart(guage).size.width, 100);
    struct Case {
        int direction;
        float ratio;
        float width;
        float height;
    };
    // Direction 0 shortens the width and direction 1 the height: 0.25 gives 200 * 0.25 = 50 or 40
    // * 0.25 = 10. Ratios outside 0 to 1 are held to the nearest end, so 1.5 shows a full gauge
    // and -0.5 an empty one.
    const Case cases[] = {{0, 1.5f, 200, 40}, {0, 0.25f, 50, 40},  {0, 0, 0, 40},
                          {0, -0.5f, 0, 40},  {1, 0.25f, 200, 10}, {1, 2, 200, 40}};
    for (const Case& c : cases) {
        guage->setDirection(c.direction);
        guage->updateGuageView(c.ratio);
        engine::Rect shown = shownPart(guage);
        EXPECT_FLOAT_EQ(shown.size.width, c.width) << c.direction << " " << c.ratio;
        // An empty rectangle has no height to speak of.
        if (c.width > 0) {
            EXPECT_FLOAT_EQ(shown.size.height, c.height) << c.ratio;
        }
    }
    guage->setDirection(1);
    guage->updateGuageView(0.5f);
    // A direction other than 0 and 1 leaves the shown part untouched: the height stays at 40 * 0.5
    // = 20 even though the ratio goes to 1.
    guage->setDirection(2);
    guage->updateGuageView(1);
    EXPECT_FLOAT_EQ(shownPart(guage).size.height, 20);
}

TEST_F(UiStatusLayerTest, EquipFrameShowsOnlyTheLatestPicture) {
    GameEquipFrameView* frame = GameEquipFrameView::create();
    frame->setContentSize({40, 40});
    frame->initView();
    frame->updateItemIcon("item/weapon01.png", 0);
    // The second call must replace the first picture, not lay another one over it, hence the
    // single child expected below.
    frame->updateItemIcon("item/protector01.png", 7);
    engine::Node* clip = frame->getChildByTag(GameEquipFrameView::kClipTag);
    ASSERT_EQ(clip->getChildrenCount(), 1u);
    auto* icon = static_cast<engine::Sprite*>(clip->getChildren().front());
    EXPECT_TRUE(shows(icon, "item/protector01.png"));
    EXPECT_EQ(icon->getBoundingBox().origin, Vec2(0, 0));
    EXPECT_FLOAT_EQ(icon->getBoundingBox().size.height, 40);
}

TEST(UiNumberFormatTest, FillsNumberPlacesAndNeverReadsPastTheNumbersGiven) {
    struct Case {
        std::string text;
        std::vector<int> numbers;
        std::string expected;
    };
    // A place without a number left becomes empty, so one number in two places gives "0/". Surplus
    // numbers are ignored, "%%" turns into one percent sign, and "%s" or a lone "%" at the end
    // stays as written without using up a number.
    const Case cases[] = {
        {"%d/%d", {3, 10}, "3/10"},     {"%d/%d", {0}, "0/"},
        {"ATK %d", {-4}, "ATK -4"},     {"100%%", {}, "100%"},
        {"%s and %d", {1}, "%s and 1"}, {"ends in %", {1}, "ends in %"},
        {"no place", {5}, "no place"},
    };
    for (const Case& c : cases) {
        std::string result;
        // The numbers are passed as a braced list, which can't be built from a vector, so each
        // length has its own call. The default branch reads exactly two; a case with three would
        // lose its last number.
        switch (c.numbers.size()) {
            case 0:
                result = NumberFormat::format(c.text, {});
                break;
            case 1:
                result = NumberFormat::format(c.text, {c.numbers[0]});
                break;
            default:
                result = NumberFormat::format(c.text, {c.numbers[0], c.numbers[1]});
                break;
        }
        EXPECT_EQ(result, c.expected) << c.text;
    }
}

TEST(UiNumberFormatTest, FillsTenthsPlacesWithOneDecimalAndLeavesOtherPlaces) {
    struct Case {
        std::string text;
        int tenths;
        std::string expected;
    };
    // The value counts tenths, so 3 reads 0.3 and 1000 reads 100.0. It fills the first "%.1f" only
    // and a second one becomes empty; other places, including the incomplete "%.1", are kept as
    // text.
    const Case cases[] = {
        {"+%.1f%%", 3, "+0.3%"},
        {"rate +%.1f%%", 1000, "rate +100.0%"},
        {"%.1f and %.1f", 25, "2.5 and "},
        {"%d %.2f %.1", 5, "%d %.2f %.1"},
        {"none", 7, "none"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormat::formatTenths(c.text, c.tenths), c.expected) << c.text;
    }
}

}  // namespace
