// The README's two battle runs through the program itself, checked in the save they leave.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/MainData.h"
#include "data/ObjectLoader.h"
#include "engine/platform/FileUtils.h"
#include "host/GameProgram.h"
#include "host/ScratchDirectory.h"
#include "save/AreaCleanRateData.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"

namespace {

constexpr const char* kArea = "渋谷区";

std::string docsFile(const std::string& name) {
    return std::string(MOFUTA_SOURCE_DIR) + "/docs/" + name;
}

// The script of docs/`name` without its screenshots, written into `dir`.
std::string scriptWithoutPictures(const std::string& name, ScratchDirectory& dir) {
    const std::string path = dir.file(name);
    std::ofstream(path) << sourceScriptWithoutScreenshots("docs/" + name);
    return path;
}

int runScript(const std::string& scriptPath, const std::string& dataDir, std::string& output) {
    return runGameProgram(std::string("--headless --seed 7 --start-time 1767225600 --area ") +
                              kArea + " --data-dir " + dataDir + " --script " + scriptPath,
                          output);
}

class BattleScriptedRun : public ::testing::Test {
  protected:
    BattleScriptedRun() {
        master.init(640, 1136);
        ObjectLoader::loadMainData(&master);
        std::filesystem::create_directories(dataDir);
    }

    // The save the run left behind.
    void loadAfter(SaveData& after) {
        engine::FileUtils::getInstance().setWritablePath(dataDir);
        ASSERT_TRUE(after.load());
    }

    ScratchDirectory dir;
    const std::string dataDir = dir.file("data");
    MainData master;
};

// The opening story, the first dust game, the story that leaves the germ on the field, the
// germ beaten with five geta.
TEST_F(BattleScriptedRun, ANewPlayersFirstBattleBeatsTheGermAndKeepsItsReward) {
    std::string output;
    ASSERT_EQ(runScript(scriptWithoutPictures("battle.txt", dir), dataDir, output), 0) << output;
    SaveData after(&master);
    loadAfter(after);
    EXPECT_EQ(after.defeatedEnemies, std::set<std::string>{"a01"});
    EXPECT_EQ(after.availableEnemies, (std::set<std::string>{"a01", "e01"}));
    const FieldStageData* stage = after.getFieldStageDataByAreaName(kArea);
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(std::none_of(stage->Objs.begin(), stage->Objs.end(), [](const FieldObjData* obj) {
        return obj->gameObject->serialId == "a01";
    })) << "the germ is gone from the field";
    EXPECT_EQ(stage->DfEnemies.count("a01"), 1u);
    // The germ's reward: 10 coins and 0.2 % on the 0.9 % of the nine pieces of dust; back on
    // the field the day's first battle prize pays 50 more (the dust game had left 620).
    ASSERT_EQ(after.cleanAreas.size(), 1u);
    EXPECT_EQ(after.cleanAreas[0]->cleanRate, 9 + 2);
    EXPECT_EQ(after.syscoinNum, 620 + 10 + 50);
    EXPECT_EQ(after.getDailySubEnemy(), 1);
    EXPECT_EQ(after.getBattleCountTotal(), 1);
    EXPECT_EQ(after.getBattleLostCount(), 0);
    // It struck once before it was driven off: 10 less 2 for the guard of 3.
    EXPECT_EQ(after.staminaCurrentPoint, 100 - 8);
}

// A party of three at level 4 against the 70 stamina it needs: the player is knocked out.
TEST_F(BattleScriptedRun, ALostBattleLeavesTheEnemyTheStaminaSpentAndCountsTheLoss) {
    // The player: 70 stamina, 200 coins, no battle fought, e01 to e03 beaten elsewhere.
    std::filesystem::copy_file(docsFile("battle-party-player.json"), dataDir + "/settings.json");
    std::string output;
    ASSERT_EQ(runScript(scriptWithoutPictures("battle-party.txt", dir), dataDir, output), 0)
        << output;
    SaveData after(&master);
    loadAfter(after);
    // Everything spent; time in a battle recovers nothing on the way back.
    EXPECT_EQ(after.staminaCurrentPoint, 0);
    EXPECT_EQ(after.getBattleLostCount(), 1);
    EXPECT_EQ(after.getBattleCountTotal(), 1);
    EXPECT_EQ(after.getBattleCountDaily(), 1);
    EXPECT_EQ(after.playCount, 1);
    EXPECT_EQ(after.defeatedEnemies, (std::set<std::string>{"a01", "e01", "e02", "e03"}));
    const FieldStageData* stage = after.getFieldStageDataByAreaName(kArea);
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(stage->Objs.size(), 1u);
    EXPECT_EQ(stage->Objs[0]->id, 1);
    EXPECT_EQ(stage->Objs[0]->gameObject->serialId, "e04");
    EXPECT_TRUE(stage->DfEnemies.empty());
    // The day's first battle, lost or won, is a prize, paid on the field.
    EXPECT_EQ(after.syscoinNum, 200 + 50);
}

}  // namespace
