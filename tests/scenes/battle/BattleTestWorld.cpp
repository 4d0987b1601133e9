#include "scenes/battle/BattleTestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

#include "bridges/GyroSensorNativeBridge.h"
#include "data/EnemyData.h"
#include "data/MainData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "save/AreaCleanRateData.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"
#include "scenes/battle/GameEnemyObject.h"
#include "scenes/battle/GameScene.h"
#include "scenes/maingame/MainGamePanorama.h"

engine::HeadlessRunner::Settings BattleTestWorld::settingsFor(engine::Size screen) {
    engine::HeadlessRunner::Settings settings;
    settings.frameSize = screen;
    settings.seed = 7;
    settings.startTime = 1767225600;
    return settings;
}

BattleTestWorld::BattleTestWorld(engine::Size screen) : runner(settingsFor(screen)) {
    engine::FileUtils::getInstance().setWritablePath(dataDir.path().string());
    engine::FileUtils::getInstance().setResourceRoot(MOFUTA_TEST_ASSET_DIR);
    EXPECT_TRUE(runner.launch(app));
    runner.stepFrame();
    save().finishedHowto.insert({"0", "1", "2", "3", "4", "5", "6"});
    for (const char* id : {"ev01", "ev02", "ev03", "ev04", "ev05", "ev06"}) {
        save().finishedEventIDList.insert(id);
    }
    stage = new FieldStageData();
    stage->id = "1";
    stage->areaName = kAreaName;
    save().stageList.push_back(stage);
    auto* area = new AreaCleanRateData();
    area->areaName = kAreaName;
    save().cleanAreas.push_back(area);
    if (auto* recorder = engine::AudioEngine::getInstance().getSilentBackend()) {
        recorder->clearCalls();
    }
}

BattleTestWorld::~BattleTestWorld() {
    engine::AudioEngine::getInstance().stopBackgroundMusic();
}

FieldObjData* BattleTestWorld::putEnemy(const std::string& enemyId, int level) {
    auto* obj = new FieldObjData();
    obj->id = stage->getFieldObjNextSeqNo();
    obj->gameObject = master().getEnemyDataBySerialId(enemyId);
    obj->objLevel = level;
    obj->posx = 200;
    obj->posy = 400;
    EXPECT_NE(obj->gameObject, nullptr) << enemyId;
    stage->Objs.push_back(obj);
    return obj;
}

GameScene* BattleTestWorld::startBattle(FieldObjData* obj) {
    scene = GameScene::create();
    scene->initScene(0, stage, {obj});
    engine::Director::getInstance().replaceScene(scene);
    runner.stepFrame();
    heading(0);
    return scene;
}

void BattleTestWorld::steps(int count) {
    runner.stepFrames(static_cast<int64_t>(count) * kFramesPerStep);
}

void BattleTestWorld::flick(int dx, int dy, engine::Vec2 from) {
    runner.touch(engine::TouchPhase::Began, from);
    runner.touch(engine::TouchPhase::Ended, from + engine::Vec2(dx, dy));
}

void BattleTestWorld::heading(float radians) {
    GyroSensorNativeBridge::updateGyroParams(0, 0, radians);
}

void BattleTestWorld::face(const GameEnemyObject* enemy, float shift) {
    // The chord of `shift` points seen from the centre; the enemy stands right of the centre
    // when the view has turned past it.
    const double turn = 2 * std::asin(shift / (2 * MainGamePanorama::kRadius));
    heading(static_cast<float>(enemy->angle + turn));
}

int BattleTestWorld::timesPlayed(const std::string& file) const {
    int count = 0;
    for (const engine::AudioCall& call :
         engine::AudioEngine::getInstance().getSilentBackend()->getCalls()) {
        if (call.kind == engine::AudioCall::Kind::PlayEffect && call.file == file) ++count;
    }
    return count;
}

int BattleTestWorld::cleanRate() {
    return save().getAreaCleanRateDataByAreaName(kAreaName)->cleanRate;
}
