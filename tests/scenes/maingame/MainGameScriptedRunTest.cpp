#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/MainData.h"
#include "data/ObjectLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "host/GameProgram.h"
#include "host/ScratchDirectory.h"
#include "save/AreaCleanRateData.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"
#include "scenes/maingame/PaperBallPlayer.h"

namespace {

constexpr const char* kArea = kPaperBallArea;

int runScript(const std::string& scriptPath, const std::string& dataDir, std::string& output) {
    return runGameProgram(std::string("--headless --seed 7 --area ") + kArea + " --data-dir " +
                              dataDir + " --script " + scriptPath,
                          output);
}

// The whole road of one piece through the program itself: the title, the field, a tap on
// the piece, the ring turned by the host's gyro, a flick, the tally and the way back.
TEST(MainGameScriptedRun, FieldTapTurnFlickTallyAndBackLeavesTheFieldCleanerAndThePlayerRicher) {
    ScratchDirectory dir;
    const std::string dataDir = dir.file("data");
    std::filesystem::create_directories(dataDir);
    MainData master;
    master.init(640, 1136);
    ObjectLoader::loadMainData(&master);
    writePaperBallPlayer(dataDir, master);

    const std::string script = dir.file("run.txt");
    std::ofstream(script) << "wait 1\n"
                             "tap 313 645\n"  // the title's start button
                             "wait 2\n"
                             "tap 160 400\n"  // the paper ball
                             "wait 1.5\n"
                             "gyro 0 0 0\n"  // the ring is laid out from this heading
                             "wait 0.2\n"
                             "gyro 0 0 1.64\n"  // burnable box 4 straight ahead
                             "wait 0.2\n"
                             "drag 300 300 300 420 0.1\n"
                             // The last piece is in: the tally, part after part.
                             "wait 5\n"
                             "tap 320 568\n"
                             "wait 1\n"
                             "background\n";
    std::string output;
    ASSERT_EQ(runScript(script, dataDir, output), 0) << output;

    engine::FileUtils::getInstance().setWritablePath(dataDir);
    SaveData after(&master);
    ASSERT_TRUE(after.load());
    const FieldStageData* stage = after.getFieldStageDataByAreaName(kArea);
    ASSERT_NE(stage, nullptr);
    for (const FieldObjData* obj : stage->Objs) EXPECT_NE(obj->id, 1);
    ASSERT_EQ(after.cleanAreas.size(), 1u);
    EXPECT_EQ(after.cleanAreas[0]->cleanRate, 1);
    EXPECT_EQ(after.getDustCleanCountTotal(), 1);
    // Back on the field the first prize of the day is announced and paid at once.
    EXPECT_EQ(after.achievedPrizeIDList, std::set<std::string>{"e01"});
    EXPECT_EQ(after.readyPrizeIDList, std::set<std::string>{"a01"});
    EXPECT_EQ(after.syscoinNum, 200 + 5 + 50);
}

}  // namespace
