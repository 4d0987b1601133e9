/*
 * Checks buying and equipping in the shop through real taps on its buttons. Each test prepares a
 * ShopTestWorld, enters the shop, selects an entry and taps, then compares the save with what the
 * scene shows: the dialog, the comment panel, the tiles and the coin label. Sounds are counted as
 * well, which tells an action that was carried out from one that was refused or had no effect. The
 * expected numbers rest on the prices and parameters in the test assets.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItemSprite.h"
#include "save/SaveData.h"
#include "scenes/field/FieldScene.h"
#include "scenes/shop/ShopCommentPanelLayer.h"
#include "scenes/shop/ShopItemListItemView.h"
#include "scenes/shop/ShopScene.h"
#include "scenes/shop/ShopTestWorld.h"
#include "ui/GameStatusLayer.h"
#include "ui/ModalLayer.h"
#include "ui/NumberFormat.h"
#include "ui/ShopPopupPastLayer.h"
#include "util/LocalizedString.h"

namespace {

constexpr const char* kBuySound = "sound/se_shop_buy01.mp3";
constexpr const char* kEquipSound = "sound/se_equip01.mp3";

// The dialog is looked up by tag and cast unchecked. It has to be a child of the scene even when
// no error shows, since the tests ask a successful purchase for its visibility too.
ModalLayer* errorDialog(ShopScene* scene) {
    return static_cast<ModalLayer*>(scene->getChildByTag(ShopScene::kTagErrDialog));
}

// Takes the first label among the dialog's direct children as the message. Without a label the
// result is empty, which fails a comparison with any real text.
std::string errorText(ShopScene* scene) {
    for (engine::Node* child : errorDialog(scene)->getChildren()) {
        if (auto* line = dynamic_cast<engine::Label*>(child)) return line->getString();
    }
    return "";
}

size_t popupCount(ShopScene* scene) {
    return static_cast<ShopPopupPastLayer*>(scene->getChildByTag(ShopScene::kTagPopup))
        ->getCommentViews()
        .size();
}

// One row of the purchase table. The shelf entry and the item it sells have separate IDs: entry
// "1" sells item "i1", while for weapons and protectors both are the same.
struct Purchase {
    const char* entry;
    const char* item;
    int heldBefore;  // -1: no record
    int coinsBefore;
    int error;  // 0: bought
    int coinsAfter;
    int heldAfter;
};

TEST(ShopTrade, APurchaseCostsThePriceOfTheNextLevelOrIsRefusedWithNothingChanged) {
    // The price follows from the coins: w2 going from level 2 to 3 takes 1000 - 760 = 240, three
    // times 80. The row with 150 coins shows that the exact price is enough and leaves 0.
    const Purchase purchases[] = {
        // A weapon held at level 2 costs its price times three and rises to level 3.
        {"w2", "w2", 2, 1000, 0, 760, 3},
        // At its top level it is refused, whatever the coins.
        {"w2", "w2", 3, 1000, ShopScene::kErrItemMax, 1000, 3},
        // A protector not held costs its price and comes at level 1.
        {"g3", "g3", -1, 1000, 0, 860, 1},
        // Nine held is the most of this food.
        {"1", "i1", 9, 1000, ShopScene::kErrItemMax, 1000, 9},
        {"1", "i1", 3, 150, 0, 0, 4},
        // One coin short.
        {"2", "i2", 1, 349, ShopScene::kErrCoinShort, 349, 1},
        {"w3", "w3", -1, 149, ShopScene::kErrCoinShort, 149, -1},
    };
    for (const Purchase& p : purchases) {
        SCOPED_TRACE(std::string(p.entry) + " held " + std::to_string(p.heldBefore));
        // A new world for each row, so that coins, recorded sounds and popups do not carry over
        // from the row before.
        ShopTestWorld world;
        if (p.heldBefore >= 0) world.hold(p.item, p.heldBefore);
        // Being available is separate from being held. A row with -1 gets its item listed but no
        // record, so held() still gives -1 after a refusal.
        world.save().availableItemIDList.insert(p.item);
        world.save().setSyscoinNum(p.coinsBefore);
        ShopScene* shop = world.enterShop();
        world.select(p.entry);
        world.tapButton(ShopScene::kTagBuyButton);

        EXPECT_EQ(world.save().getSyscoinNum(), p.coinsAfter);
        EXPECT_EQ(world.held(p.item), p.heldAfter);
        EXPECT_EQ(errorDialog(shop)->isVisible(), p.error != 0);
        EXPECT_EQ(shop->getErrModalType(), p.error);
        EXPECT_EQ(world.timesPlayed(kBuySound), p.error == 0 ? 1 : 0);
        EXPECT_EQ(popupCount(shop), p.error == 0 ? 1u : 0u);
        // The label has to agree with the save after a refusal as well as after a purchase, so a
        // display that was not refreshed, or was changed too early, is caught.
        const auto* coins = static_cast<engine::Label*>(
            shop->getChildByTag(ShopScene::kTagCoinPanel)->getChildByTag(1));
        EXPECT_EQ(coins->getString(), std::to_string(p.coinsAfter));
    }
}

TEST(ShopTrade, ErrorDialogsSayWhyAndTheirOkClosesThem) {
    ShopTestWorld world;
    // Ten coins are far below the price of entry "2", which the table above refuses even at 349.
    world.save().setSyscoinNum(10);
    ShopScene* shop = world.enterShop();
    world.select("2");
    world.tapButton(ShopScene::kTagBuyButton);
    EXPECT_EQ(errorText(shop), LocalizedString("ShopSyscoinShort1", ""));
    // While it shows, the buttons behind it are out of reach.
    world.tapButton(ShopScene::kTagBackButton);
    // Leaves time for a change of scene to happen, had the tap reached the back button.
    world.runner.advance(1);
    EXPECT_EQ(engine::Director::getInstance().getRunningScene(), shop);

    engine::Node* ok = errorDialog(shop)->getOKButton();
    // The point is given in the button's own coordinates and converted, so the tap follows the
    // button wherever the dialog places it.
    world.runner.tap(ok->convertToWorldSpace({105, 43}));
    EXPECT_FALSE(errorDialog(shop)->isVisible());

    // Equipping a weapon the player does not own names that; its text replaces the last one.
    world.select("w3");
    world.tapButton(ShopScene::kTagEquipButton);
    EXPECT_EQ(errorText(shop), LocalizedString("ShopErrorNoAvailable", ""));
    EXPECT_EQ(shop->getErrModalType(), ShopScene::kErrNotOwned);
    EXPECT_EQ(world.save().currentWeaponID, "w1");
}

TEST(ShopTrade, EquippingMovesTheMarkAndTheFieldShowsWhatWasChosen) {
    ShopTestWorld world;
    // The levels matter at the end of the test, where the field's attack and guard are worked out
    // from them.
    world.hold("w2", 2);
    world.hold("g3", 1);
    ShopScene* shop = world.enterShop();
    ShopCommentPanelLayer* panel = shop->getCommentPanel();
    world.select("w2");
    // Owned but not worn: the panel says to equip it.
    EXPECT_EQ(panel->getLabel(ShopCommentPanelLayer::kWarningTag)->getString(),
              LocalizedString("ShopItemWarnMsg", ""));
    world.tapButton(ShopScene::kTagEquipButton);
    world.select("g3");
    world.tapButton(ShopScene::kTagEquipButton);
    EXPECT_EQ(world.save().currentWeaponID, "w2");
    EXPECT_EQ(world.save().currentProtectorID, "g3");
    // The warning belongs to the selected entry, here g3, and goes away once that entry is worn.
    EXPECT_EQ(panel->getLabel(ShopCommentPanelLayer::kWarningTag)->getString(), "");
    EXPECT_EQ(world.timesPlayed(kEquipSound), 2);
    // Equipping what is worn already does nothing.
    world.tapButton(ShopScene::kTagEquipButton);
    EXPECT_EQ(world.timesPlayed(kEquipSound), 2);
    // All six tiles are checked, not just the two chosen, so a mark left behind on a weapon or
    // protector worn before would fail here.
    for (const char* entry : {"w1", "w2", "w3", "g1", "g2", "g3"}) {
        const bool worn = std::string(entry) == "w2" || std::string(entry) == "g3";
        EXPECT_EQ(world.tile(entry)->hasEquipIcon(), worn) << entry;
    }

    world.tapButton(ShopScene::kTagBackButton);
    world.runner.advance(1.5);
    auto* field = dynamic_cast<FieldScene*>(engine::Director::getInstance().getRunningScene());
    ASSERT_NE(field, nullptr);
    const auto* attack =
        static_cast<engine::Label*>(field->getChildByTag(FieldScene::kTagStatus)
                                        ->getChildByTag(GameStatusLayer::kAttackLabelTag));
    // Attack is the base plus level times the weapon's parameter: w2 at level 2 adds 2 * 6 = 12.
    // The guard below is g3 at level 1, 1 * 10 = 10.
    EXPECT_EQ(attack->getString(),
              NumberFormat::format(LocalizedString("CommonAttackParamText", ""),
                                   {world.save().baseAttackPoint + 2 * 6}));
    EXPECT_EQ(world.save().getCurrentGuardPoint(), 1 * 10);
}

TEST(ShopTrade, ThePanelShowsTheLevelAPurchaseWouldGiveAndItsPrice) {
    ShopTestWorld world;
    world.hold("w2", 2);
    ShopScene* shop = world.enterShop();
    ShopCommentPanelLayer* panel = shop->getCommentPanel();
    auto line = [panel](int tag) { return panel->getLabel(tag)->getString(); };
    const std::string attack = LocalizedString("ShopItemParamTxtWeapon", "");

    world.select("w2");
    // The weapon is held at level 2, so the panel shows what level 3 would give, 3 * 6 = 18, and
    // the price for that step, 3 * 80 = 240.
    EXPECT_EQ(line(ShopCommentPanelLayer::kParameterTag), NumberFormat::format(attack, {3 * 6}));
    EXPECT_EQ(line(ShopCommentPanelLayer::kPriceTag), "240");
    world.select("w3");
    // Without a record the next level is 1, so w3 shows its plain parameter of 7 and its single
    // price.
    EXPECT_EQ(line(ShopCommentPanelLayer::kParameterTag), NumberFormat::format(attack, {1 * 7}));
    EXPECT_EQ(line(ShopCommentPanelLayer::kPriceTag), "150");
    world.select("3");
    // An entry that is not for sale shows a text in the place of the price.
    EXPECT_EQ(line(ShopCommentPanelLayer::kPriceTag), LocalizedString("ShopItemNotSellItem", ""));

    world.save().setSyscoinNum(1000);
    world.select("w2");
    world.tapButton(ShopScene::kTagBuyButton);
    // At the top level the line stays there; the tile's level pops into Max.
    EXPECT_EQ(line(ShopCommentPanelLayer::kParameterTag), NumberFormat::format(attack, {3 * 6}));
    engine::Label* level = world.tile("w2")->getLabel();
    EXPECT_EQ(level->getString(), "Max");
    EXPECT_EQ(level->getTextColor(), engine::Color4B(255, 255, 180, 255));
    // The pop is sampled twice: 0.1 s on, the label has to be clearly enlarged, and after 0.4 s in
    // all it has to be back at its normal size.
    world.runner.advance(0.1);
    EXPECT_GT(level->getScale(), 1.2f);
    world.runner.advance(0.3);
    EXPECT_FLOAT_EQ(level->getScale(), 1.0f);
}

}  // namespace
