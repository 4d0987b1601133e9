/*
 * Plays a launched game through MainGameTestWorld and checks the views that the scene lays over
 * it: the capsule card dialog, the badge of remaining pieces, the cheering character, the finish
 * dialog and the feed of comment lines. Each test puts dust on the stage and changes the save
 * first, then starts the game, because the scene is built from both. After that it throws pieces
 * or lets time pass, and reads the views, found by tag, between the steps. Waiting times add up
 * within a test, so changing one moves every later check.
 */
#include <gtest/gtest.h>

#include <map>

#include "data/GameCapsuleData.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "save/FieldObjData.h"
#include "save/SaveData.h"
#include "scenes/field/FieldScene.h"
#include "scenes/maingame/MainGameCapsuleFinishDialog.h"
#include "scenes/maingame/MainGameDustCountView.h"
#include "scenes/maingame/MainGameFinishDialog.h"
#include "scenes/maingame/MainGameScene.h"
#include "scenes/maingame/MainGameTestWorld.h"
#include "scenes/maingame/MainGameYellCharaView.h"
#include "ui/GameSysCommentView.h"
#include "ui/MainGameCommentPasteLayer.h"

namespace {

// The cast is unchecked: View must be the type that the scene added under this tag.
template <class View>
View* child(MainGameScene* scene, int tag) {
    return static_cast<View*>(scene->getChildByTag(tag));
}

// Works only while the current object is a capsule, as the cast to GameCapsuleData is unchecked.
// The test therefore calls it before the throw, after which another object becomes current.
std::string capsuleCard(MainGameScene* scene) {
    return static_cast<const GameCapsuleData*>(scene->getCurrentObj()->gameObject)->capsuleResultId;
}

class MainGameViewsCapsuleInGame : public testing::TestWithParam<bool> {};

TEST_P(MainGameViewsCapsuleInGame, TheDialogHoldsTheGameUntilATapAfterTheCardShows) {
    const bool alreadyOwned = GetParam();
    MainGameTestWorld world;
    world.save().setCapsuleCounter(10);
    MainGameScene* game = world.startGame(world.putDust("d01"));
    const std::string card = capsuleCard(game);
    // The card is known only once the game has started, and the throw itself adds it to the list,
    // so an owned card has to be planted between the two.
    if (alreadyOwned) world.save().achievedCapsuleIDList.insert(card);
    auto* dialog = child<MainGameCapsuleFinishDialog>(game, MainGameScene::kCapsuleDialogTag);
    EXPECT_FALSE(dialog->isVisible());

    world.throwInto("11");
    EXPECT_TRUE(world.save().achievedCapsuleIDList.count(card));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(game->getIsPaused());
    // Taps while the card arrives change nothing; the game stays held.
    world.runner.advance(2.0);
    // The taps fall 2.0 s and 3.5 s after the throw and must be ignored; by 4.0 s the dialog
    // accepts one.
    world.runner.tap({320, 300});
    world.runner.advance(1.5);
    world.runner.tap({320, 300});
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(game->getDustViews().empty());
    EXPECT_FALSE(dialog->getIsTapToClose());

    world.runner.advance(0.5);
    EXPECT_TRUE(dialog->getIsTapToClose());
    EXPECT_TRUE(game->getChildByTag(MainGameScene::kFlashLayerTag)->isVisible());
    EXPECT_EQ(dialog->getChildByTag(MainGameCapsuleFinishDialog::kNewMarkTag) != nullptr,
              !alreadyOwned);
    const int fanfare = alreadyOwned ? 0 : 1;
    EXPECT_EQ(world.timesPlayed("sound/se_get_new_item01.mp3"), fanfare);
    EXPECT_EQ(world.timesPlayed("voice/voice_capsule01_TASSEI10.mp3"), fanfare);
    world.runner.advance(0.5);
    EXPECT_FALSE(game->getChildByTag(MainGameScene::kFlashLayerTag)->isVisible());

    world.runner.tap({320, 300});
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(game->getIsPaused());
    ASSERT_EQ(game->getDustViews().size(), 1u);
    EXPECT_EQ(game->getCurrentObj()->id, 1) << "the tapped dust comes next";
}

INSTANTIATE_TEST_SUITE_P(NewAndOwned, MainGameViewsCapsuleInGame, testing::Bool());

TEST(MainGameViewsInGame, TheBadgeCountsThePiecesLeftAndHidesWhileOneFlies) {
    MainGameTestWorld world;
    FieldObjData* first = world.putDust("d01");
    world.putDust("d03");
    world.putDust("d05");
    MainGameScene* game = world.startGame(first);
    auto* badge = child<MainGameDustCountView>(game, MainGameScene::kDustCountTag);
    // Looks the label up on each call, so it reads the text of that moment.
    auto number = [&] { return static_cast<engine::Label*>(badge->getChildByTag(1))->getString(); };
    EXPECT_EQ(number(), "3");
    EXPECT_TRUE(badge->isVisible());
    world.steps(8);
    EXPECT_GT(badge->getPositionY(), 120) << "it bobs while the piece waits";

    // Aims and flicks separately so that the badge can be checked while the piece is still in the
    // air.
    world.aimAt("2");
    world.flick(0, 100);
    EXPECT_FALSE(badge->isVisible());
    // Hiding also puts the badge back at its resting place, wherever the bobbing had taken it.
    EXPECT_EQ(badge->getPosition(), engine::Vec2(360, 120));
    world.steps(11);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(number(), "2");
}

TEST(MainGameViewsInGame, TheBadgeStandsStillBehindTheHowtoPagesAndBobsAgainAfterThem) {
    MainGameTestWorld world;
    // With no howto marked as finished the pages open over the game; the two taps below leave
    // them.
    world.save().finishedHowto.clear();
    MainGameScene* game = world.startGame(world.putDust("d01"));
    auto* badge = child<MainGameDustCountView>(game, MainGameScene::kDustCountTag);
    world.runner.advance(1.0);
    EXPECT_EQ(badge->getPosition(), engine::Vec2(360, 120));
    EXPECT_FALSE(badge->getIsMoving());

    world.runner.tap({320, 568});
    world.runner.advance(0.5);
    world.runner.tap({320, 568});
    ASSERT_FALSE(game->getIsPaused());
    float high = 0;
    // Four seconds at 60 frames each. The bounds hold the badge between 120 and 140 in every
    // frame, and the highest value seen proves that it really climbs to the top.
    for (int frame = 0; frame < 60 * 4; ++frame) {
        world.runner.stepFrame();
        EXPECT_GE(badge->getPositionY(), 120 - 0.01);
        EXPECT_LE(badge->getPositionY(), 140 + 0.01);
        high = std::max(high, badge->getPositionY());
    }
    EXPECT_NEAR(high, 140, 0.5);
}

TEST(MainGameViewsInGame, AWrongBoxPullsAFaceUntilTheNextPieceIsOffered) {
    MainGameTestWorld world;
    FieldObjData* first = world.putDust("d01");
    world.putDust("d03");
    MainGameScene* game = world.startGame(first);
    auto* chara = child<MainGameYellCharaView>(game, MainGameScene::kYellCharaTag);
    // Kept to compare by pointer: the face counts as restored only when the same texture object is
    // back.
    engine::Texture2D* normalFace = chara->getChara()->getTexture();
    world.steps(7);
    EXPECT_EQ(chara->getChara()->getRotation(), 20) << "he rocks while the game runs";

    world.throwInto("1");
    EXPECT_NE(chara->getChara()->getTexture(), normalFace);
    EXPECT_EQ(chara->getChara()->getRotation(), 0);
    world.runner.advance(1.0);
    EXPECT_EQ(chara->getChara()->getRotation(), 0) << "the game is held: no rocking";
    // 1.6 s after the mistake in all, the face is normal again and the second piece is on offer.
    world.runner.advance(0.6);
    EXPECT_EQ(chara->getChara()->getTexture(), normalFace);
    EXPECT_EQ(game->getCurrentObj()->id, 2);
}

TEST(MainGameViewsInGame, TheFinishDialogTalliesTheRightBoxesAndItsTapReturnsToTheField) {
    MainGameTestWorld world;
    FieldObjData* first = world.putDust("d03");
    world.putDust("d01");
    world.putDust("d03");
    world.putDust("d05");
    MainGameScene* game = world.startGame(first);
    world.throwInto("1");
    world.steps(1);
    world.throwInto("2");
    world.steps(1);
    world.throwInto("4");
    world.steps(1);
    world.throwInto("1");  // a bottle in the burnable box: a mistake, not tallied
    world.runner.advance(1.6);
    EXPECT_TRUE(game->getIsCleared());

    auto* dialog = child<MainGameFinishDialog>(game, MainGameScene::kFinishDialogTag);
    EXPECT_FALSE(dialog->isVisible());
    // Stops at the very frame in which the dialog appears, since the timing of its parts below is
    // measured from there; the limit of 90 frames keeps a missing dialog from looping forever.
    for (int frame = 0; frame < 90 && !dialog->isVisible(); ++frame) world.runner.stepFrame();
    ASSERT_TRUE(dialog->isVisible());
    // Title, can and paper frames (the table's order) with their counts, four result lines.
    const std::vector<engine::Node*>& parts = dialog->getParts();
    // Part 0 is the title, 1 to 4 are two frames each followed by its count, and 5 to 8 are the
    // result lines. The indices below rely on this size.
    ASSERT_EQ(parts.size(), 9u);
    EXPECT_EQ(static_cast<engine::Label*>(parts[2])->getString(), "x 1");
    EXPECT_EQ(static_cast<engine::Label*>(parts[4])->getString(), "x 2");
    EXPECT_EQ(static_cast<engine::Label*>(parts[6])->getString(), "+0.3%");
    EXPECT_NE(static_cast<engine::Label*>(parts[8])->getString().find("15"), std::string::npos);

    // Nine parts, 0.3 s apart: taps count from 2.7 s on.
    world.runner.advance(2.65);
    // At 2.65 s the ninth part is still due, so this tap is ignored; the next one, at 2.75 s,
    // closes the dialog.
    world.runner.tap({320, 300});
    EXPECT_TRUE(dialog->isVisible()) << "the last part has not shown yet";
    world.runner.advance(0.1);
    world.runner.tap({320, 300});
    EXPECT_FALSE(dialog->isVisible());
    world.runner.advance(0.5);
    EXPECT_NE(dynamic_cast<FieldScene*>(engine::Director::getInstance().getRunningScene()),
              nullptr);
    // The piece thrown into the wrong box has left the field as well.
    EXPECT_TRUE(world.stage->Objs.empty());
}

TEST(MainGameViewsInGame, IdleLinesComeEveryTwoSecondsOneInSixEachTwoInSixSilent) {
    MainGameTestWorld world;
    MainGameScene* game = world.startGame(world.putDust("d01"));
    game->gamePause();  // the control steps are counted by hand here
    auto* feed = child<MainGameCommentPasteLayer>(game, MainGameScene::kCommentFeedTag);
    ASSERT_EQ(game->getYellLines().size(), 4u);

    // No frame passes, so every bubble stays until newer ones push it out of the feed; a new
    // newest bubble is a line said in that step.
    std::vector<int> saidAt;
    std::map<std::string, int> said;
    // A draw comes every 19 or 20 steps, so 18000 steps give roughly 930 draws, enough for the
    // shares below to settle within their tolerances.
    for (int step = 0; step < 20 * 900; ++step) {
        const std::vector<GameSysCommentView*>& views = feed->getCommentViews();
        // views refers to the live feed, so the newest bubble has to be remembered before the call
        // that may add another.
        const GameSysCommentView* newest = views.empty() ? nullptr : views.back();
        game->checkYellCharaComment();
        if (views.empty() || views.back() == newest) continue;
        saidAt.push_back(step);
        auto* label =
            static_cast<engine::Label*>(views.back()->getChildByTag(GameSysCommentView::kLabelTag));
        ++said[label->getString()];
    }
    ASSERT_GT(saidAt.size(), 100u);
    // After a line the next draw comes 19 steps later; after a silent draw, 20.
    int draws = 1;
    for (size_t i = 1; i < saidAt.size(); ++i) {
        const int gap = saidAt[i] - saidAt[i - 1];
        // A gap of 19 means no silent draw between two lines, 39 means one and 59 two, so a gap of
        // 39 adds two draws: the silent one and the one that spoke.
        ASSERT_EQ((gap - 19) % 20, 0) << gap;
        draws += 1 + (gap - 19) / 20;
    }
    const int lines = static_cast<int>(saidAt.size());
    EXPECT_NEAR((draws - lines) / static_cast<double>(draws), 2.0 / 6, 0.05);
    ASSERT_EQ(said.size(), 4u);
    for (const std::string& line : game->getYellLines()) {
        // A line that was never said reads as 0 here and fails the check.
        EXPECT_NEAR(said[line] / static_cast<double>(draws), 1.0 / 6, 0.04) << line;
    }
}

}  // namespace
