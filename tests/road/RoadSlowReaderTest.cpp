// A new player who reads slowly: the shipped road played to the germ the story leaves, then a
// minute of the field without a tap before the germ is met.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "bridges/HostActivity.h"
#include "data/GameObject.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/platform/FileUtils.h"
#include "host/DemoRoad.h"
#include "host/DesktopHost.h"
#include "host/HostScriptCommands.h"
#include "host/MilestoneCommand.h"
#include "host/ScratchDirectory.h"
#include "host/ScriptRunner.h"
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

// The desktop host as the bridges' host for one scope, and the music stopped after it.
class CurrentHost {
  public:
    explicit CurrentHost(HostActivity* host) { HostActivity::setCurrent(host); }
    ~CurrentHost() {
        HostActivity::setCurrent(nullptr);
        engine::AudioEngine::getInstance().stopBackgroundMusic();
    }
};

TEST(RoadSlowReader, TheStorysGermWaitsAMinuteAndItsBattleStillStarts) {
    ScratchDirectory scratch;
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setWritablePath(scratch.path().string());
    files.setResourceRoot(MOFUTA_TEST_ASSET_DIR);
    {
        GameApp app;
        app.setCurrentLanguageCode(DemoRoad::kLanguage);
        std::ostringstream console;
        DesktopHost host({DemoRoad::kArea, /*launchBrowser=*/false}, console);
        CurrentHost current(&host);
        engine::HeadlessRunner::Settings settings;
        settings.startTime = static_cast<double>(DemoRoad::kStartTime);
        settings.seed = DemoRoad::kSeed;
        engine::HeadlessRunner runner(settings);
        ScriptRunner script(runner);
        HostScriptCommands::registerWith(script, host);
        // The road stops where the story has left the germ and its how-to page is closed.
        bool reachedGerm = false;
        MilestoneCommand::registerWith(script, [&](const MilestoneCommand::Milestone& m) {
            if (m.name != "germ") return ScriptOutcome::proceed();
            reachedGerm = true;
            return ScriptOutcome::quit();
        });
        std::ostringstream messages;
        ASSERT_TRUE(script.loadFile(
            std::string(MOFUTA_TEST_ASSET_DIR) + "/" + DemoRoad::kScriptAsset, messages))
            << messages.str();
        ASSERT_TRUE(runner.launch(app));
        ASSERT_EQ(script.run(messages), 0) << messages.str();
        ASSERT_TRUE(reachedGerm);
        auto* field = dynamic_cast<FieldScene*>(engine::Director::getInstance().getRunningScene());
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
        EXPECT_NE(dynamic_cast<GameScene*>(engine::Director::getInstance().getRunningScene()),
                  nullptr);
    }
}

}  // namespace
