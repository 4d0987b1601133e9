#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"
#include "scenes/battle/BattleTestWorld.h"
#include "scenes/battle/GameResultDialog.h"
#include "scenes/battle/GameScene.h"
#include "scenes/battle/ResultScene.h"
#include "scenes/field/FieldScene.h"

namespace {

engine::Scene* runningScene() {
    return engine::Director::getInstance().getRunningScene();
}

// A possessed person beaten with geta: the battle hands over to the result, which pays, reforms
// the person, lists the rewards and leads back to the field without the enemy.
TEST(ResultFromBattle, AWonBattleLeadsThroughTheReformationAndTheRewardsToTheField) {
    BattleTestWorld world;
    FieldObjData* police = world.putEnemy("e01", 3);
    const int objectId = police->id;
    const int coins = world.save().syscoinNum;
    // Strong geta, so that a few hits win before the enemy's attacks wear the player down.
    world.save().baseAttackPoint = 100;
    GameScene* battle = world.startBattle(police);
    // Kept for reading after the result has replaced it.
    battle->retain();
    world.face(world.leader());

    // Geta, one at a time, until the enemy has retreated and the result has taken over.
    ResultScene* result = nullptr;
    for (int step = 0; step < 1200 && result == nullptr; ++step) {
        if (!battle->getIsGameEnd() && battle->getAttackObjs().empty()) world.flick(0, 100);
        world.steps(1);
        result = dynamic_cast<ResultScene*>(runningScene());
    }
    ASSERT_NE(result, nullptr) << "the battle did not hand over to the result";
    EXPECT_GT(battle->getCharaStamina(), 0);
    battle->release();
    // The enemy is gone from the field as the result opens; its reward is already paid.
    for (const FieldObjData* obj : world.stage->Objs) EXPECT_NE(obj->id, objectId);
    EXPECT_EQ(world.save().defeatedEnemies.count("e01"), 1u);
    EXPECT_EQ(result->getRewardCoins(), 125);
    EXPECT_GE(world.save().syscoinNum, coins + 125);
    EXPECT_EQ(world.cleanRate(), 3);

    // The reformation, the pause after it and every part of the dialog.
    world.runner.advance(0.5);
    GameResultDialog* dialog = result->getResultDialog();
    for (int frame = 0; frame < 600 && !dialog->getIsPartsShown(); ++frame) {
        world.runner.stepFrame();
    }
    ASSERT_TRUE(dialog->getIsPartsShown());
    world.runner.tap({320, 568});
    world.runner.advance(1.0);
    auto* field = dynamic_cast<FieldScene*>(runningScene());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getFieldStageData(), world.stage);
}

}  // namespace
