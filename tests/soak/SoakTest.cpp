/*
 * Lets a seeded random player loose on the game and checks that its state and stored save stay
 * whole. The first tests run SoakPlayer, once for coverage and once for repeatability. The later
 * ones test SoakInvariants itself, by breaking a good state or save on purpose and looking for the
 * matching message. An empty message from a check means that nothing was found wrong.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/platform/SettingsStore.h"
#include "host/ScratchDirectory.h"
#include "save/AreaCleanRateData.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"
#include "save/SaveTestWorld.h"
#include "soak/SoakInvariants.h"
#include "soak/SoakPlayer.h"

namespace {

// A short soak of each seed: long runs are the soak program's (see the README).
constexpr int64_t kStepsPerSeed = 3000;

SoakPlayer::Figures soak(uint64_t seed, const ScratchDirectory& dir) {
    SoakPlayer player(seed, dir.path().string(), MOFUTA_TEST_ASSET_DIR);
    const auto finding = player.play(kStepsPerSeed, 1e9);
    // The message is evaluated only when the expectation fails, so the finding is dereferenced
    // only when there is one.
    EXPECT_FALSE(finding.has_value()) << finding->describe();
    return player.figures();
}

}  // namespace

TEST(Soak, ARandomPlayerThroughTheGameKeepsEveryCoinRateFieldAndSaveWhole) {
    for (uint64_t seed : {1u, 2u}) {
        SCOPED_TRACE(seed);
        ScratchDirectory dir;
        SoakPlayer::Figures figures = soak(seed, dir);
        // The run went its full length and did not stop early.
        EXPECT_EQ(figures.steps, kStepsPerSeed);
        // The player got about: into the dust game, through kills, saves and hours of game time.
        EXPECT_GT(figures.stepsInScene["FieldScene"], 0);
        EXPECT_GT(figures.stepsInScene["MainGameScene"], 0);
        EXPECT_GT(figures.kills, 0);
        EXPECT_GT(figures.quits, 0);
        EXPECT_GT(figures.savesChecked, 10);
        EXPECT_GT(figures.gameHours(), 24);
    }
}

TEST(Soak, TheSameSeedPlaysTheSameGame) {
    std::string stored[2];
    int64_t frames[2];
    for (int run = 0; run < 2; ++run) {
        // Each run gets its own directory, so the second does not start from files the first one
        // wrote there.
        ScratchDirectory dir;
        SoakPlayer player(5, dir.path().string(), MOFUTA_TEST_ASSET_DIR);
        ASSERT_FALSE(player.play(800, 1e9).has_value());
        frames[run] = player.figures().frames;
        // Read inside the loop, because the store is a singleton that the next run uses as well.
        stored[run] = engine::SettingsStore::getInstance().getStringForKey(SaveData::kStoreKey);
    }
    EXPECT_EQ(frames[0], frames[1]);
    // Without this, two runs that stored nothing would compare as equal and prove nothing.
    EXPECT_FALSE(stored[0].empty());
    EXPECT_EQ(stored[0], stored[1]);
}

TEST(SoakInvariants, EachRuleCatchesTheStateThatBreaksIt) {
    // Each case breaks one rule in an otherwise good save and names a part of the message expected
    // for it.
    struct Case {
        const char* name;
        std::function<void(SaveData&)> breakIt;
        const char* problemMentions;
    };
    const Case cases[] = {
        {"coins above", [](SaveData& s) { s.syscoinNum = 100000; }, "coins 100000"},
        {"coins below", [](SaveData& s) { s.syscoinNum = -1; }, "coins -1"},
        {"clean rate above",
         [](SaveData& s) { s.getAreaCleanRateDataByAreaName("港区")->cleanRate = 1001; },
         "clean rate 1001 of 港区"},
        {"clean rate below",
         [](SaveData& s) { s.getAreaCleanRateDataByAreaName("港区")->cleanRate = -5; },
         "clean rate -5"},
        {"eleven objects",
         [](SaveData& s) {
             auto* stage = new FieldStageData();
             stage->areaName = "港区";
             for (int i = 0; i < 11; ++i) stage->Objs.push_back(new FieldObjData());
             s.stageList.push_back(stage);
         },
         "11 objects on the field of 港区"},
    };
    for (const Case& c : cases) {
        SaveTestWorld world;
        // The untouched state has to pass first, so that the problem found below can come only
        // from breakIt.
        EXPECT_EQ(SoakInvariants::checkState(world.save()), "") << c.name;
        c.breakIt(world.save());
        EXPECT_NE(SoakInvariants::checkState(world.save()).find(c.problemMentions),
                  std::string::npos)
            << c.name << ": " << SoakInvariants::checkState(world.save());
    }
}

TEST(SoakInvariants, ASaveMustReadBackAndBeTheStateInMemory) {
    SaveTestWorld world;
    world.save().syscoinNum = 1234;
    ASSERT_TRUE(world.save().save());
    EXPECT_EQ(SoakInvariants::checkStoredSaveIs(world.save()), "");
    EXPECT_EQ(SoakInvariants::checkStoredSaveLoads(world.master()), "");

    // Progress after the save is not stored yet; the message names the member.
    world.save().syscoinNum = 1300;
    // The message gives the value in memory first and the stored one second: 1300 now, 1234 when
    // it was saved.
    EXPECT_NE(SoakInvariants::checkStoredSaveIs(world.save()).find("syscoinNum: 1300 | 1234"),
              std::string::npos)
        << SoakInvariants::checkStoredSaveIs(world.save());

    // The bracket is never closed, so the text cannot be parsed. The loading check has to report
    // that as a problem.
    engine::SettingsStore::getInstance().setStringForKey(SaveData::kStoreKey, "[not a save");
    EXPECT_EQ(SoakInvariants::checkStoredSaveLoads(world.master()),
              "the stored save does not load");
}
