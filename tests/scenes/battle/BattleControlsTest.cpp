// The item panel, the yells and the player's figure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "save/SaveData.h"
#include "save/UsableItem.h"
#include "scenes/battle/BattleTestWorld.h"
#include "scenes/battle/GameMainCharaView.h"
#include "scenes/battle/GameScene.h"
#include "scenes/battle/GameYellCharaPlaceLayer.h"
#include "scenes/battle/GameYellCharaView.h"
#include "scenes/battle/SubGameControlPanel.h"
#include "scenes/field/UsableItemView.h"

namespace {

// Taps the panel's button `index` where it stands.
void tapItem(BattleTestWorld& world, int index) {
    // Buttons stand 158 apart from x = 40, and the tap lands 50 inside: index 1 gives 40 + 158 +
    // 50 = 248.
    world.runner.tap({40 + 158.0f * index + 50, 72});
}

// Returns -1 for an item with no record, to tell it from one that is used up at 0.
int held(BattleTestWorld& world, const std::string& id) {
    const UsableItem* item = world.save().getUsableItem(id);
    return item != nullptr ? item->count : -1;
}

TEST(BattleItems, EachBattleItemHeldGetsAButtonEvenWithNoneLeft) {
    BattleTestWorld world;
    // The record stays at count 0, so i2 keeps its button and the ones after it keep their places:
    // index 0 is i1, 1 is i2, 2 is i5 and 3 is i6.
    world.save().getUsableItem("i2")->count = 0;
    GameScene* battle = world.startBattle(world.putEnemy("a01"));
    SubGameControlPanel* panel = battle->getControlPanel();
    const std::vector<std::string> expected = {"i1", "i2", "i5", "i6"};
    ASSERT_EQ(panel->getItemIds(), expected);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(panel->getChildByTag(SubGameControlPanel::kButtonTagBase + k)->getPositionX(),
                  40 + 158 * k);
        EXPECT_EQ(panel->getItemViews()[k]->getPositionX(), 40 + 158 * k);
    }
    // Lowered so that a wrongly accepted tap would show as a rise in stamina.
    battle->setCharaStamina(10);
    tapItem(world, 1);
    EXPECT_EQ(battle->getCharaStamina(), 10);
    EXPECT_EQ(held(world, "i2"), 0);
}

TEST(BattleItems, RecoveryRestoresUpToTheMaximumAndNotAtIt) {
    BattleTestWorld world;
    world.save().getUsableItem("i1")->count = 3;
    GameScene* battle = world.startBattle(world.putEnemy("a01"));
    // Stamina is still full here, so the tap must spend nothing.
    tapItem(world, 0);
    EXPECT_EQ(held(world, "i1"), 3) << "stamina was full";
    battle->setCharaStamina(50);
    tapItem(world, 0);
    EXPECT_EQ(battle->getCharaStamina(), 75);
    // One use restores 25, as 50 to 75 shows; from 90 it stops at 100 and still costs a whole
    // item.
    battle->setCharaStamina(90);
    tapItem(world, 0);
    EXPECT_EQ(battle->getCharaStamina(), 100);
    EXPECT_EQ(held(world, "i1"), 1);
    EXPECT_EQ(battle->getControlPanel()->getItemViews()[0]->getCountText(), "1");
    // Three taps but two sounds: the refused one is silent.
    EXPECT_EQ(world.timesPlayed("sound/se_kaifuku01.mp3"), 2);
}

TEST(BattleItems, AYellServesOncePerBattleItsButtonDimmedAndItsViewGone) {
    BattleTestWorld world;
    // Three are held so that the refusal at the end comes from the once-per-battle rule and not
    // from running out.
    world.save().getUsableItem("i6")->count = 3;
    GameScene* battle = world.startBattle(world.putEnemy("a01"));
    tapItem(world, 3);
    EXPECT_EQ(battle->getMutekiCount(), 100);
    EXPECT_EQ(held(world, "i6"), 2);
    SubGameControlPanel* panel = battle->getControlPanel();
    EXPECT_EQ(panel->getRetiredItemIds().count("i6"), 1u);
    EXPECT_EQ(panel->getChildByTag(SubGameControlPanel::kButtonTagBase + 3)->getOpacity(), 50);
    EXPECT_NE(battle->getYellLayer()->getYellChara(GameYellCharaView::kDaughter), nullptr);
    EXPECT_TRUE(battle->getCharaView()->isStateShownNow());
    // The button dims at once, but the item's view is only expected to be gone after this time has
    // run.
    world.runner.advance(0.6);
    EXPECT_FALSE(panel->getItemViews()[3]->isVisible());

    // Long after the yell has gone, the button still does nothing.
    world.steps(101);
    // 101 steps outlast the count of 100, so the state bit is cleared and the daughter has left.
    EXPECT_EQ(battle->getStateFlags() & GameScene::kStateMuteki, 0);
    EXPECT_EQ(battle->getYellLayer()->getYellChara(GameYellCharaView::kDaughter), nullptr);
    EXPECT_FALSE(battle->getCharaView()->isStateShownNow());
    // Calls the handler directly, so it is the handler itself that must refuse a retired item,
    // however the button treats taps.
    battle->getControlPanel()->onTupItemBtn(nullptr, 3);
    EXPECT_EQ(held(world, "i6"), 2);
    EXPECT_EQ(battle->getStateFlags() & GameScene::kStateMuteki, 0);
}

TEST(BattleYells, TheSonHopsTwoStepsAfterTheDaughter) {
    BattleTestWorld world;
    GameScene* battle = world.startBattle(world.putEnemy("a01"));
    // Goes past the panel and its item counts; i6 brings the daughter and i5 the son.
    battle->useItemEvent("i6");
    battle->useItemEvent("i5");
    GameYellCharaPlaceLayer* yells = battle->getYellLayer();
    GameYellCharaView* daughter = yells->getYellChara(GameYellCharaView::kDaughter);
    GameYellCharaView* son = yells->getYellChara(GameYellCharaView::kSon);
    ASSERT_NE(son, nullptr);
    EXPECT_EQ(son->getPositionX(), 490);
    EXPECT_EQ(daughter->getPositionX(), -40);
    // Hops are measured on the figure inside each view, relative to where it stands before the
    // first step.
    const float daughterY = daughter->getChildByTag(GameYellCharaView::kCharaTag)->getPositionY();
    const float sonY = son->getChildByTag(GameYellCharaView::kCharaTag)->getPositionY();
    // The first step lifts the daughter by 15 and leaves the son where he was.
    yells->action();
    EXPECT_EQ(daughter->getChildByTag(GameYellCharaView::kCharaTag)->getPositionY(),
              daughterY + 15);
    EXPECT_EQ(son->getChildByTag(GameYellCharaView::kCharaTag)->getPositionY(), sonY);
    // Steps two and three; the son's hop of 15 shows after the third, two steps behind the
    // daughter's.
    yells->action();
    yells->action();
    EXPECT_EQ(son->getChildByTag(GameYellCharaView::kCharaTag)->getPositionY(), sonY + 15);
    EXPECT_TRUE(son->getChildByTag(GameYellCharaView::kTextTag)->isVisible());
}

}  // namespace
