/*
 * Plays whole throws through the running scene and checks what they do to the flight, the save,
 * the field and the sounds. A test usually puts dust on the field, starts the game on one piece
 * and lets throwInto aim, flick and wait for the landing; then it compares coins, clean rate,
 * counts and prizes. Other tests turn the heading themselves to check how the ring is laid out and
 * how the view follows. The sums rest on a new player's 200 coins and a clean rate of 0, unless a
 * test sets other values first.
 */
#include <gtest/gtest.h>

#include <limits>

#include "data/MainData.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"
#include "scenes/maingame/MainGameDustView.h"
#include "scenes/maingame/MainGameMainLayer.h"
#include "scenes/maingame/MainGameScene.h"
#include "scenes/maingame/MainGameTargetObject.h"
#include "scenes/maingame/MainGameTargetView.h"
#include "scenes/maingame/MainGameTestWorld.h"

namespace {

// Gives the ids in field order, so a comparison shows both which pieces are left and that their
// order is kept.
std::vector<int> fieldIds(const FieldStageData& stage) {
    std::vector<int> ids;
    for (const FieldObjData* obj : stage.Objs) ids.push_back(obj->id);
    return ids;
}

TEST(MainGameThrow, APieceRisesThroughTheBoxAheadAndIsTakenOnItsWayDown) {
    MainGameTestWorld world;
    world.startGame(world.putDust("d03"));
    world.aimAt("1");
    // Box \"1\" is the first on the ring. Its view exists only because aimAt has just turned the
    // ring and run a step.
    MainGameTargetView* box = world.scene->getMainLayer()->getTargetObjects()[0]->view;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPositionX(), 320);

    world.flick(0, 100);
    MainGameDustView* piece = world.flyingPiece();
    world.steps(3);
    // Third and fourth rising steps: inside the hit area, but still on the way up.
    for (int step = 0; step < 2; ++step) {
        ASSERT_EQ(world.flyingPiece(), piece);
        EXPECT_TRUE(box->getCollisionRect().containsPoint(piece->getPosition()))
            << piece->getPositionX() << "," << piece->getPositionY();
        world.steps(1);
    }
    // These make nine steps in all: six up and three down, 6 x 112 - 3 x 46 = 534 points above the
    // start and still over the box. The tenth brings the piece to 488, inside the hit area, and
    // the box takes it.
    world.steps(4);
    ASSERT_EQ(world.flyingPiece(), piece);
    world.steps(1);
    EXPECT_EQ(world.flyingPiece(), nullptr);
    EXPECT_EQ(world.scene->getThrownDustCounts().at("d03"), 1);
}

TEST(MainGameThrow, TheRingIsLaidOutAroundTheFirstHeadingOnly) {
    MainGameTestWorld world;
    MainGameScene* game = world.startGame(world.putDust("d03"));
    // The first heading moves the box from 0.1 to 1.1, and the second only turns the view towards
    // it. If the second laid the ring out again, the box would move on and no longer stand at 320.
    world.heading(1.0f);
    world.heading(1.1f);
    world.steps(1);
    const MainGameTargetObject* first = game->getMainLayer()->getTargetObjects()[0];
    EXPECT_FLOAT_EQ(first->angle, 1.1f);
    ASSERT_NE(first->view, nullptr);
    EXPECT_EQ(first->view->getPositionX(), 320);
    // Headings below zero count from a full turn.
    world.heading(1.1f - 6.283185307f);
    world.steps(1);
    ASSERT_NE(first->view, nullptr);
    EXPECT_EQ(first->view->getPositionX(), 320);
}

TEST(MainGameThrow, HeadingsOfSeveralTurnsShowTheRingAndNoAngleIsIgnored) {
    MainGameTestWorld world;
    MainGameScene* game = world.startGame(world.putDust("d03"));
    world.heading(1.0f);  // lays the first box out at 1.1
    world.heading(1.1f);
    world.steps(1);
    const MainGameTargetObject* first = game->getMainLayer()->getTargetObjects()[0];
    // Kept while the box is straight ahead, as the mark for the same direction reached over
    // several turns.
    const int ahead = game->getViewOffset();
    constexpr float kTurn = 6.283185307f;
    for (float heading : {1.1f + 3 * kTurn, 1.1f - 4 * kTurn}) {
        world.heading(heading);
        world.steps(1);
        // A heading of several turns, about 19.95 or -24.03 here, loses some float precision,
        // hence the two points of leeway.
        EXPECT_NEAR(game->getViewOffset(), ahead, 2) << heading;
        ASSERT_NE(first->view, nullptr) << heading;
        EXPECT_NEAR(first->view->getPositionX(), 320, 2) << heading;
    }
    // A heading that is no angle leaves the view where it was; a huge one still lands on the ring.
    for (float heading : {std::numeric_limits<float>::quiet_NaN(),
                          std::numeric_limits<float>::infinity(), 1e30f, -1e30f}) {
        world.heading(heading);
        world.steps(1);
        // Whatever the heading, the offset has to stay a place on the panorama, 0 to 5119.
        EXPECT_GE(game->getViewOffset(), 0) << heading;
        EXPECT_LT(game->getViewOffset(), 5120) << heading;
    }
}

TEST(MainGameThrow, ARightBoxPaysCoinsAndCleanRateAndCountsThePiece) {
    MainGameTestWorld world;
    world.startGame(world.putDust("d02"));
    world.throwInto("5");

    // The new player's 200 coins and the 10 for this piece.
    EXPECT_EQ(world.save().syscoinNum, 210);
    EXPECT_EQ(world.cleanRate(), 1);
    EXPECT_EQ(world.save().getDustCleanCountDaily(), 1);
    EXPECT_EQ(world.save().getDustCleanCountTotal(), 1);
    EXPECT_EQ(world.scene->getTotalSyscoin(), 10);
    EXPECT_EQ(world.scene->getTotalCleanPoint(), 1);
    EXPECT_EQ(world.timesPlayed("voice/voice_nice01_TASSEI02.mp3"), 1);
    // The first right throw of a new player: today's first and the first ever.
    EXPECT_EQ(world.save().readyPrizeIDList, (std::set<std::string>{"a01", "e01"}));

    // Nothing is left to throw: the game is over.
    world.steps(1);
    EXPECT_TRUE(world.scene->getIsCleared());
}

// Only the saved values are capped. The first throw takes 99998 to 99999 and 999 to 1000, and the
// second changes neither, yet the scene's own totals still add up the full 15 coins and 2 points.
TEST(MainGameThrow, CoinsAndTheCleanRateStopAtTheirCeilings) {
    MainGameTestWorld world;
    world.save().syscoinNum = 99998;
    world.save().cleanAreas.front()->cleanRate = 999;
    world.putDust("d05");
    // d06 was put down second but is offered first, so it goes into box 3 before d05 goes into box
    // 6.
    world.startGame(world.putDust("d06"));
    world.throwInto("3");
    EXPECT_EQ(world.save().syscoinNum, 99999);
    EXPECT_EQ(world.cleanRate(), 1000);
    world.steps(1);
    world.throwInto("6");
    EXPECT_EQ(world.save().syscoinNum, 99999);
    EXPECT_EQ(world.cleanRate(), 1000);
    EXPECT_EQ(world.scene->getTotalSyscoin(), 15);
    EXPECT_EQ(world.scene->getTotalCleanPoint(), 2);
}

// The scene counts the fragment among its thrown pieces, but the save's clean count, coins, area
// rate and prizes stay as they were; what the player gains is the item.
TEST(MainGameThrow, AFragmentAddsItsItemButNoCountCoinsOrRate) {
    MainGameTestWorld world;
    world.startGame(world.putDust("k1"));
    world.throwInto("10");
    const UsableItem* fragment = world.save().getUsableItem("k1");
    ASSERT_NE(fragment, nullptr);
    EXPECT_EQ(fragment->count, 1);
    EXPECT_EQ(world.scene->getThrownDustCounts().at("k1"), 1);
    EXPECT_EQ(world.save().getDustCleanCountTotal(), 0);
    EXPECT_EQ(world.save().syscoinNum, 200);
    EXPECT_EQ(world.cleanRate(), 0);
    EXPECT_TRUE(world.save().readyPrizeIDList.empty());
}

TEST(MainGameThrow, TheThrowThatTakesTheAreaToTwentyPercentMakesItsPrizeReady) {
    MainGameTestWorld world;
    // The rate runs to 1000, so 200 is twenty percent. This throw adds the one point that is
    // lacking.
    world.save().cleanAreas.front()->cleanRate = 199;
    world.startGame(world.putDust("d01"));
    world.throwInto("2");
    EXPECT_EQ(world.cleanRate(), 200);
    EXPECT_EQ(world.save().readyPrizeIDList.count("p01"), 1u);
}

TEST(MainGameThrow, AWrongBoxUsesThePieceUpAndTheNextOneFollowsAfterTheMark) {
    MainGameTestWorld world;
    FieldObjData* can = world.putDust("d01");
    world.putDust("d03");
    world.startGame(can);
    // Box 1 is wrong for a can, which belongs in box 2.
    world.throwInto("1");

    // While the mark shows, the game is paused and no piece is on offer, not even the next one.
    EXPECT_TRUE(world.scene->getIsPaused());
    EXPECT_TRUE(world.scene->getChildByTag(MainGameScene::kNgDustViewTag)->isVisible());
    EXPECT_EQ(world.save().syscoinNum, 200);
    EXPECT_TRUE(world.scene->getThrownDustCounts().empty());
    EXPECT_TRUE(world.scene->getDustViews().empty());

    // Long enough for the mark to go, the pause to end and the second piece to be offered.
    world.runner.advance(1.5);
    EXPECT_FALSE(world.scene->getIsPaused());
    ASSERT_EQ(world.scene->getDustViews().size(), 1u);
    EXPECT_EQ(world.scene->getCurrentObj()->id, 2);
}

TEST(MainGameThrow, MistakeVoicesTakeTurnsThroughTheGame) {
    MainGameTestWorld world;
    FieldObjData* first = world.putDust("d01");
    for (int i = 0; i < 3; ++i) world.putDust("d01");
    world.startGame(first);
    const std::vector<std::string> voices = {"voice/voice_miss01_MISS01.mp3",
                                             "voice/voice_lost01_SE035.mp3",
                                             "voice/voice_miss01_MISS05.mp3"};
    // One row for each throw, one column for each voice. The fourth throw comes back to the first
    // voice, so the three go round in a fixed order.
    const std::vector<std::vector<int>> heard = {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {2, 1, 1}};
    for (const std::vector<int>& expected : heard) {
        world.throwInto("1");
        std::vector<int> counts;
        for (const std::string& voice : voices) counts.push_back(world.timesPlayed(voice));
        EXPECT_EQ(counts, expected);
        // The next piece is offered only after the mark has gone; without this wait the next throw
        // would find nothing to flick.
        world.runner.advance(1.5);
    }
}

TEST(MainGameThrow, APieceThatLandsNowhereIsUsedUpAndLeavesTheFieldOnTheWayBack) {
    MainGameTestWorld world;
    FieldObjData* thrown = world.putDust("d01");
    world.putDust("d04");
    world.startGame(thrown);
    world.flick(0, 100);
    MainGameDustView* piece = world.flyingPiece();
    // A weak flick flies six steps up and seven down. After the thirteenth the piece is still
    // there, and the fourteenth step clears it away.
    world.steps(13);
    ASSERT_EQ(world.flyingPiece(), piece);
    world.steps(1);
    EXPECT_EQ(world.flyingPiece(), nullptr);
    EXPECT_EQ(world.timesPlayed("voice/voice_failed01_BOM_MISS06.mp3"), 1);
    // The next piece is offered in the same step.
    ASSERT_EQ(world.scene->getDustViews().size(), 1u);
    EXPECT_EQ(world.scene->getCurrentObj()->id, 2);
    EXPECT_EQ(world.save().syscoinNum, 200);

    world.runner.pressBack();
    // Read after the back key: the missed piece is gone from the field although no box took it,
    // and the one still on offer stays.
    EXPECT_EQ(fieldIds(*world.stage), std::vector<int>{2});
}

// Being offered does not use a piece up. Only a throw marks it as deleted, and none was made, so
// both pieces are still on the field.
TEST(MainGameThrow, EscapingAtOnceLeavesTheFieldAsItWas) {
    MainGameTestWorld world;
    FieldObjData* first = world.putDust("d01");
    world.putDust("d02");
    world.startGame(first);
    world.runner.pressBack();
    EXPECT_EQ(fieldIds(*world.stage), (std::vector<int>{1, 2}));
    EXPECT_TRUE(world.scene->getIsPaused());
}

}  // namespace
