#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "data/MainData.h"
#include "host/ScriptedProgramRun.h"
#include "save/AreaCleanRateData.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"

namespace {

// A player past the story and the how-to pages, with one paper ball on the area's field.
void putPaperBall(ScriptedProgramRun& run) {
    SaveData& save = run.player();
    auto* stage = new FieldStageData();
    stage->id = "1";
    stage->areaName = ScriptedProgramRun::kArea;
    auto* paper = new FieldObjData();
    paper->id = 1;
    paper->gameObject = run.master().getGameDustDataBySerialId("d03");
    paper->posx = 160;
    paper->posy = 400;
    stage->Objs.push_back(paper);
    save.stageList.push_back(stage);
    auto* area = new AreaCleanRateData();
    area->areaName = ScriptedProgramRun::kArea;
    save.cleanAreas.push_back(area);
}

// The whole road of one piece through the program itself: the title, the field, a tap on
// the piece, the ring turned by the host's gyro, a flick, the tally and the way back.
TEST(MainGameScriptedRun, FieldTapTurnFlickTallyAndBackLeavesTheFieldCleanerAndThePlayerRicher) {
    ScriptedProgramRun run;
    putPaperBall(run);
    ASSERT_TRUE(run.store());

    const std::string script = run.file("run.txt");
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
    ASSERT_EQ(run.run(script, output), 0) << output;

    std::unique_ptr<SaveData> after = run.storedPlayer();
    ASSERT_NE(after, nullptr);
    const FieldStageData* stage = after->getFieldStageDataByAreaName(ScriptedProgramRun::kArea);
    ASSERT_NE(stage, nullptr);
    for (const FieldObjData* obj : stage->Objs) EXPECT_NE(obj->id, 1);
    ASSERT_EQ(after->cleanAreas.size(), 1u);
    EXPECT_EQ(after->cleanAreas[0]->cleanRate, 1);
    EXPECT_EQ(after->getDustCleanCountTotal(), 1);
    // Back on the field the first prize of the day is announced and paid at once.
    EXPECT_EQ(after->achievedPrizeIDList, std::set<std::string>{"e01"});
    EXPECT_EQ(after->readyPrizeIDList, std::set<std::string>{"a01"});
    EXPECT_EQ(after->syscoinNum, 200 + 5 + 50);
}

}  // namespace
