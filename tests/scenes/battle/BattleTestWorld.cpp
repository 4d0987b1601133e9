/*
 * Builds battles for the tests: an enemy record goes onto the field's stage, a scene is made from
 * it, and the heading is then set in terms of the enemy's angle. putEnemy must come before
 * startBattle, which fills the battle pointer that closeWarning and leader go through.
 */
#include "scenes/battle/BattleTestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data/MainData.h"
#include "engine/core/Director.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"
#include "scenes/battle/GameEnemyObject.h"
#include "scenes/battle/GameMainLayer.h"
#include "scenes/battle/GameScene.h"
#include "scenes/maingame/MainGamePanorama.h"
#include "ui/ModalLayer.h"

BattleTestWorld::BattleTestWorld(engine::Size screen) : MainGameTestWorld(screen) {
    save().finishedHowto.insert({"2", "3"});
}

FieldObjData* BattleTestWorld::putEnemy(const std::string& enemyId, int level) {
    auto* obj = new FieldObjData();
    obj->id = stage->getFieldObjNextSeqNo();
    obj->gameObject = master().getEnemyDataBySerialId(enemyId);
    obj->objLevel = level;
    obj->posx = 200;
    obj->posy = 400;
    // A failed check does not stop here: an unknown id still yields a record, with a null
    // gameObject.
    EXPECT_NE(obj->gameObject, nullptr) << enemyId;
    stage->Objs.push_back(obj);
    return obj;
}

GameScene* BattleTestWorld::startBattle(FieldObjData* obj) {
    battle = GameScene::create();
    // The scene gets its stage and party before it becomes the running one, and a frame passes
    // before the heading is set.
    battle->initScene(0, stage, {obj});
    engine::Director::getInstance().replaceScene(battle);
    runner.stepFrame();
    heading(0);
    return battle;
}

void BattleTestWorld::face(const GameEnemyObject* enemy, float shift) {
    // The chord of `shift` points seen from the centre; the enemy stands right of the centre
    // once the view has turned past it.
    const double turn = 2 * std::asin(shift / (2 * MainGamePanorama::kRadius));
    heading(static_cast<float>(enemy->angle + turn));
}

void BattleTestWorld::closeWarning() {
    // Calls the dialog's callback directly instead of tapping, so the warning must be up.
    battle->getDialog(GameScene::kMultiEnemiesDialogTag)
        ->menuCloseCallback(nullptr, ModalLayer::kOK);
}

GameEnemyObject* BattleTestWorld::leader() const {
    const auto& members = battle->getMainLayer()->getEnemyObjects();
    return members.empty() ? nullptr : members.front();
}
