// A new player who reads slowly: the shipped road played to the germ the story leaves, then a
// minute of the field without a tap before the germ is met.
#include <gtest/gtest.h>

#include <string>

#include "app/GameApp.h"
#include "data/GameObject.h"
#include "engine/core/Director.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/platform/FileUtils.h"
#include "host/DemoRoad.h"
#include "host/ScratchDirectory.h"
#include "road/ShippedRoad.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"
#include "scenes/battle/GameScene.h"
#include "scenes/field/FieldScene.h"

namespace {

const FieldObjData* germOnField(const SaveData& save) {
    const FieldStageData* stage = save.getFieldStageDataByAreaName(DemoRoad::kArea);
    if (stage == nullptr) return nullptr;
    for (const FieldObjData* object : stage->Objs) {
        if (object->gameObject != nullptr && object->gameObject->serialId == "a01") return object;
    }
    return nullptr;
}

engine::Scene* runningScene() {
    return engine::Director::getInstance().getRunningScene();
}

TEST(RoadSlowReader, TheStorysGermWaitsAMinuteAndItsBattleStillStarts) {
    ScratchDirectory scratch;
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setWritablePath(scratch.path().string());
    files.setResourceRoot(MOFUTA_TEST_ASSET_DIR);
    // The road stops where the story has left the germ and its how-to page is closed.
    bool reachedGerm = false;
    bool battleStarted = false;
    std::string errors;
    const int status = ShippedRoad::play(
        DemoRoad::kLanguage,
        [&](const MilestoneCommand::Milestone& m, const GameApp&) {
            if (m.name != "germ") return ScriptOutcome::proceed();
            reachedGerm = true;
            return ScriptOutcome::quit();
        },
        [&](GameApp& app, engine::HeadlessRunner& runner) {
            auto* field = dynamic_cast<FieldScene*>(runningScene());
            ASSERT_NE(field, nullptr);
            ASSERT_NE(germOnField(*app.saveData), nullptr);

            // A minute of play on the field, six times an ordinary visitor's stay.
            ASSERT_FALSE(field->isGamePaused());
            ASSERT_EQ(field->getChildByTag(FieldScene::kTagHowto), nullptr);
            runner.advance(60);
            const FieldObjData* germ = germOnField(*app.saveData);
            ASSERT_NE(germ, nullptr) << "the story's germ left the field";

            // Its icon is where the record says; a tap on it leads into the tutorial battle.
            runner.tap({static_cast<float>(germ->posx), static_cast<float>(germ->posy)});
            runner.advance(2);
            battleStarted = dynamic_cast<GameScene*>(runningScene()) != nullptr;
        },
        errors);
    ASSERT_EQ(status, 0) << errors;
    EXPECT_TRUE(reachedGerm);
    EXPECT_TRUE(battleStarted);
}

}  // namespace
