// Damage, pause and escape, game over and clear: how a battle ends, and that it ends once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/EnemyData.h"
#include "data/MainData.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"
#include "scenes/battle/BattleTestWorld.h"
#include "scenes/battle/GameEnemyObject.h"
#include "scenes/battle/GameEnemyView.h"
#include "scenes/battle/GameMainCharaView.h"
#include "scenes/battle/GameMainLayer.h"
#include "scenes/battle/GameScene.h"
#include "scenes/battle/ResultScene.h"
#include "scenes/field/FieldScene.h"
#include "ui/GameSysCommentView.h"
#include "ui/HowtoDispLayer.h"
#include "ui/MainGameCommentPasteLayer.h"
#include "ui/ModalLayer.h"
#include "util/LocalizedString.h"

namespace {

// Plays battles to each of their ends and checks what is left in the save, on the field and on the
// screen. A test puts an enemy on the field, starts the battle through the test world, then moves
// it on with steps, throws, taps or direct calls to the scene. Closing a dialog through its
// callback, or pressing back, stands for the player's answer and leads on to the next dialog or
// scene. The counts and coins are compared with values taken before the battle, so an ending that
// ran twice would show up.
engine::Scene* running() {
    return engine::Director::getInstance().getRunningScene();
}

// Collects the text of each bubble in the comment feed, in the feed's own order. Both casts are
// unchecked, so the tags must belong to a comment feed and to a label; an empty feed gives an
// empty list.
std::vector<std::string> feedTexts(GameScene* battle) {
    std::vector<std::string> texts;
    auto* feed =
        static_cast<MainGameCommentPasteLayer*>(battle->getChildByTag(GameScene::kCommentFeedTag));
    for (GameSysCommentView* bubble : feed->getCommentViews()) {
        texts.push_back(
            static_cast<engine::Label*>(bubble->getChildByTag(GameSysCommentView::kLabelTag))
                ->getString());
    }
    return texts;
}

// Looks for the id and not for the object, so it can be asked about an enemy whose object has
// already been deleted.
bool onField(const FieldStageData* stage, int id) {
    return std::any_of(stage->Objs.begin(), stage->Objs.end(),
                       [id](const FieldObjData* obj) { return obj->id == id; });
}

// The battle's dialogs can be asked for before they are opened; whether one is open is told by its
// visibility alone.
bool shown(GameScene* battle, int dialogTag) {
    return battle->getDialog(dialogTag)->isVisible();
}

// Throws at the leader until it has been driven off; false when ten throws did not do it.
bool beatLeader(BattleTestWorld& world) {
    GameScene* battle = world.battle;
    // The game-end flag is tested before each throw, so nothing more is thrown once the last hit
    // has ended the battle.
    for (int throwCount = 0; throwCount < 10 && !battle->getIsGameEnd(); ++throwCount) {
        world.face(world.leader());
        world.steps(1);
        world.flick(0, 100);
        // Waits until the geta has landed or gone, at most 14 steps, so that a throw that never
        // clears cannot hang the test.
        for (int step = 0; step < 14 && !battle->getAttackObjs().empty(); ++step) world.steps(1);
        world.steps(6);  // a retreat takes half a second
    }
    return battle->getIsGameEnd();
}

// Stamina on entering the battle and what must be left after escaping.
struct EscapeCase {
    int stamina;
    int left;
};

class BattleEscape : public ::testing::TestWithParam<EscapeCase> {};

// Walks the whole escape by taps and then checks that it counts as no battle at all: the enemy
// stays on the field and the total remains 0.
TEST_P(BattleEscape, ThroughThePauseDialogHalvesStaminaKeepingTheOddPoint) {
    BattleTestWorld world;
    world.save().staminaCurrentPoint = GetParam().stamina;
    FieldObjData* germ = world.putEnemy("a01");
    GameScene* battle = world.startBattle(germ);
    world.steps(1);
    // The pause button, the escape button of the pause dialog, OK of the confirmation.
    world.runner.tap({580, 750});
    EXPECT_TRUE(battle->getIsPaused());
    ASSERT_TRUE(shown(battle, GameScene::kPauseDialogTag));
    world.runner.tap({450, 418});
    ASSERT_TRUE(shown(battle, GameScene::kConfirmDialogTag));
    world.runner.tap({210, 480});
    // Half is taken away rounded down: 5 loses 2 and keeps 3, 4 keeps 2, and 1 loses nothing, so
    // escaping does not use up the last point. The save already holds the new value before the
    // field scene is back.
    EXPECT_EQ(world.save().staminaCurrentPoint, GetParam().left);
    world.runner.advance(1);
    EXPECT_NE(dynamic_cast<FieldScene*>(running()), nullptr);
    EXPECT_TRUE(onField(world.stage, germ->id));
    EXPECT_EQ(world.save().getBattleCountTotal(), 0);
}

INSTANTIATE_TEST_SUITE_P(Stamina, BattleEscape,
                         ::testing::Values(EscapeCase{5, 3}, EscapeCase{4, 2}, EscapeCase{1, 1}));

// The leader's turn counter serves as the clock here: it must stand still during ten paused steps
// and move again after the resume.
TEST(BattlePause, ResumeLetsTheEnemiesCountOnAndCancellingTheEscapeResumesToo) {
    BattleTestWorld world;
    GameScene* battle = world.startBattle(world.putEnemy("a01"));
    world.steps(3);
    battle->onTupPauseBtn();
    const int counted = world.leader()->turnCount;
    world.steps(10);
    EXPECT_EQ(world.leader()->turnCount, counted);
    EXPECT_FALSE(battle->getChildByTag(GameScene::kPauseButtonTag)->isVisible());
    // OK on the pause dialog resumes the battle and brings the pause button back.
    battle->getDialog(GameScene::kPauseDialogTag)->menuCloseCallback(nullptr, ModalLayer::kOK);
    EXPECT_TRUE(battle->getChildByTag(GameScene::kPauseButtonTag)->isVisible());
    world.steps(10);
    EXPECT_GT(world.leader()->turnCount, counted);

    // The back key pauses just as the button does. Cancel on the pause dialog is the escape
    // choice, which opens the confirmation; Cancel there returns to the running battle instead of
    // the paused one.
    world.runner.pressBack();
    ASSERT_TRUE(battle->getIsPaused());
    battle->getDialog(GameScene::kPauseDialogTag)->menuCloseCallback(nullptr, ModalLayer::kCancel);
    battle->getDialog(GameScene::kConfirmDialogTag)
        ->menuCloseCallback(nullptr, ModalLayer::kCancel);
    EXPECT_FALSE(battle->getIsPaused());
    EXPECT_EQ(running(), battle);
}

TEST(BattleDamage, WhileInvincibleAnAttackOnlySaysSo) {
    BattleTestWorld world;
    GameScene* battle = world.startBattle(world.putEnemy("a01"));
    world.steps(1);
    battle->useItemEvent("i6");
    // Without this state the checks below would be testing an ordinary blow, so the test stops
    // here if the item did not set it.
    ASSERT_NE(battle->getStateFlags() & GameScene::kStateMuteki, 0);
    const int stamina = battle->getCharaStamina();
    const engine::Vec2 standing = battle->getCharaView()->getPosition();
    battle->enemyAttack(world.leader()->enemy, 50);
    world.steps(2);
    EXPECT_EQ(battle->getCharaStamina(), stamina);
    // -1 means that no flash is running. With the unchanged position it shows that the blow caused
    // neither flash nor shake.
    EXPECT_EQ(battle->getFlashCount(), -1);
    EXPECT_EQ(battle->getCharaView()->getPosition(), standing);
    const std::vector<std::string> said = feedTexts(battle);
    // The feed may hold other comments too, so the message is searched for anywhere in it.
    EXPECT_NE(std::find(said.begin(), said.end(), LocalizedString("SubGameMutekiMsg", "")),
              said.end());
}

TEST(BattleDamage, TheFlashOfABlowLastsFourStepsAndASecondBlowDoesNotProlongIt) {
    BattleTestWorld world;
    GameScene* battle = world.startBattle(world.putEnemy("a01"));
    world.heading(3.0f);
    // Paused, so that the flash count goes down only through the actionCtrl calls made here.
    battle->gamePause();
    engine::Node* flash = battle->getChildByTag(GameScene::kFlashLayerTag);
    battle->enemyAttack(world.leader()->enemy, 1);
    EXPECT_TRUE(flash->isVisible());
    EXPECT_EQ(battle->getFlashCount(), 4);
    battle->actionCtrl(0.1f);
    battle->actionCtrl(0.1f);
    battle->enemyAttack(world.leader()->enemy, 1);
    // The count went from 4 to 2 in two steps and the second blow leaves it at 2. Had it been set
    // to 4 again, the flash would still be visible after the two steps that follow.
    EXPECT_EQ(battle->getFlashCount(), 2);
    battle->actionCtrl(0.1f);
    EXPECT_TRUE(flash->isVisible());
    battle->actionCtrl(0.1f);
    EXPECT_FALSE(flash->isVisible());
    EXPECT_EQ(battle->getFlashCount(), -1);
}

// Separates the moment stamina runs out from the moment the battle ends: the end waits for the
// shake, and a blow during the shake starts it over.
TEST(BattleDamage, StaminaZeroEndsTheBattleOnceAfterTheShakeEvenWithASecondHitInIt) {
    BattleTestWorld world;
    world.save().staminaCurrentPoint = 3;
    const int playCount = world.save().playCount;
    FieldObjData* germ = world.putEnemy("a01");
    GameScene* battle = world.startBattle(germ);
    world.steps(1);
    const EnemyData* enemy = world.leader()->enemy;
    battle->enemyAttack(enemy, 100);
    // A blow far larger than the 3 points left stops at 0 and does not go negative.
    EXPECT_EQ(battle->getCharaStamina(), 0);
    EXPECT_EQ(world.timesPlayed("sound/se_attack04.mp3"), 1);
    world.steps(3);
    EXPECT_FALSE(battle->getIsGameEnd());
    battle->enemyAttack(enemy, 100);
    // Nine steps after the first blow the battle is still on, but only six after the second. Two
    // more steps finish the restarted shake, eight in all since that second blow.
    world.steps(6);
    EXPECT_FALSE(battle->getIsGameEnd()) << "the second shake has just begun again";
    world.steps(2);
    EXPECT_TRUE(battle->getIsGameEnd());
    EXPECT_TRUE(shown(battle, GameScene::kGameOverDialogTag));
    // The extra steps give a repeated ending time to show itself; the sound, the loss and both
    // battle counts must still have gone up by just one.
    world.steps(10);
    EXPECT_EQ(world.timesPlayed("sound/se_game_lost01.mp3"), 1);
    EXPECT_EQ(world.save().getBattleLostCount(), 1);
    EXPECT_EQ(world.save().getBattleCountTotal(), 1);
    EXPECT_EQ(world.save().playCount, playCount + 1);

    // The back key (like the dialog's OK) goes back to the field with nothing left; the
    // enemy is still there.
    world.runner.pressBack();
    EXPECT_EQ(world.save().staminaCurrentPoint, 0);
    EXPECT_TRUE(onField(world.stage, germ->id));
    EXPECT_EQ(world.save().defeatedEnemies.count("a01"), 0u);
}

// The rewards are checked while the result dialog is still open, so they are in the save before
// the player answers. Only then is the dialog closed and the way back to the field followed.
TEST(BattleEnd, ABeatenGermPaysInTheBattleAndLeavesTheField) {
    BattleTestWorld world;
    FieldObjData* germ = world.putEnemy("a01");
    const int germId = germ->id;  // the object goes with the battle's end
    const int coins = world.save().syscoinNum;
    GameScene* battle = world.startBattle(germ);
    ASSERT_TRUE(beatLeader(world));
    ASSERT_TRUE(shown(battle, GameScene::kSubEnemyResultDialogTag));
    EXPECT_EQ(battle->getSubEnemyCoin(), 10);
    EXPECT_EQ(battle->getSubEnemyCleanPoint(), 2);
    // The coins shown by the battle and the coins added to the save must agree, and so must the 2
    // points of cleaning below.
    EXPECT_EQ(world.save().syscoinNum, coins + 10);
    EXPECT_EQ(world.cleanRate(), 2);
    EXPECT_EQ(world.save().getDailySubEnemy(), 1);
    EXPECT_EQ(world.save().getBattleCountTotal(), 1);
    EXPECT_EQ(world.save().defeatedEnemies.count("a01"), 1u);
    EXPECT_EQ(world.stage->DfEnemies.count("a01"), 1u);
    // Beating a01 makes e01 available, the next enemy in the chain; the test after this one finds
    // the same step from e01 to e02.
    EXPECT_EQ(world.save().availableEnemies.count("e01"), 1u);
    EXPECT_EQ(world.timesPlayed("voice/voice_result03_TASSEI01.mp3"), 1);

    battle->getDialog(GameScene::kSubEnemyResultDialogTag)
        ->menuCloseCallback(nullptr, ModalLayer::kOK);
    EXPECT_FALSE(onField(world.stage, germId));
    world.runner.advance(1);
    EXPECT_NE(dynamic_cast<FieldScene*>(running()), nullptr);
}

// Unlike a germ, a person gets no closing dialog here: the enemy has left the field as soon as the
// battle ends, and the result scene follows without any answer from the player.
TEST(BattleEnd, ABeatenPersonGoesOnToTheResultScene) {
    BattleTestWorld world;
    // Set before the battle starts, because beatLeader gives up after ten throws.
    world.save().baseAttackPoint = 40;
    FieldObjData* police = world.putEnemy("e01");
    // Copied now, since the object is gone from the field when the id is looked up.
    const int policeId = police->id;
    world.startBattle(police);
    ASSERT_TRUE(beatLeader(world));
    EXPECT_FALSE(onField(world.stage, policeId));
    world.runner.advance(1);
    EXPECT_NE(dynamic_cast<ResultScene*>(running()), nullptr);
    EXPECT_EQ(world.save().defeatedEnemies.count("e01"), 1u);
    EXPECT_EQ(world.save().availableEnemies.count("e02"), 1u);
}

// A retreat that ends behind the game-over dialog must not pay a clear as well.
TEST(BattleEnd, AClearAfterTheGameOverIsIgnored) {
    BattleTestWorld world;
    FieldObjData* germ = world.putEnemy("a01");
    const int coins = world.save().syscoinNum;
    GameScene* battle = world.startBattle(germ);
    world.face(world.leader(), 0);
    world.steps(1);
    GameEnemyObject* enemy = world.leader();
    // The retreat is started on the view, which exists only while the enemy is in sight; hence the
    // turn and the step before it.
    ASSERT_NE(enemy->view, nullptr);
    // Damage equal to hp marks the enemy as beaten. The retreat is then started directly and the
    // game over called while it is still running.
    enemy->damage = enemy->hp;
    enemy->view->startRetreatAction();
    battle->gameOver();
    // One second is longer than the half second a retreat takes, so the clear has had its chance
    // to come through.
    world.runner.advance(1);
    EXPECT_TRUE(battle->getMainLayer()->getEnemyObjects().empty()) << "the retreat did end";
    EXPECT_TRUE(shown(battle, GameScene::kGameOverDialogTag));
    EXPECT_FALSE(shown(battle, GameScene::kSubEnemyResultDialogTag));
    EXPECT_EQ(world.save().syscoinNum, coins);
    EXPECT_EQ(world.save().defeatedEnemies.count("a01"), 0u);
    // Exactly one battle is counted, the lost one; a clear accepted as well would have made it 2.
    EXPECT_EQ(world.save().getBattleCountTotal(), 1);
    EXPECT_EQ(world.cleanRate(), 0);
    battle->getDialog(GameScene::kGameOverDialogTag)->menuCloseCallback(nullptr, ModalLayer::kOK);
    EXPECT_TRUE(onField(world.stage, germ->id));
}

// Two things hold the battle back at once, the how-to page and the warning, and taking away the
// first must not let it run.
TEST(BattleEntry, APartyAlwaysWarnsOfSeveralEnemiesAndRunsOnlyWhenAllIsRead) {
    BattleTestWorld world;
    // With these two marked as unread, the how-to opens on entering the battle.
    world.save().finishedHowto.erase("2");
    world.save().finishedHowto.erase("3");
    GameScene* battle = world.startBattle(world.putEnemy("e04", 4));
    // One enemy on the field stands for a party: e04 brings three members into the battle.
    ASSERT_EQ(battle->getEnemyPositions().size(), 3u);
    EXPECT_TRUE(shown(battle, GameScene::kMultiEnemiesDialogTag));
    auto* howto = dynamic_cast<HowtoDispLayer*>(battle->getChildByTag(GameScene::kHowtoTag));
    ASSERT_NE(howto, nullptr);
    EXPECT_EQ(howto->getHowtoId(), "2");
    EXPECT_TRUE(battle->getIsPaused());

    // Two taps get through the how-to. It is then removed, and "3" is marked as finished although
    // the page first shown was "2".
    world.runner.tap({320, 568});
    world.runner.tap({320, 568});
    EXPECT_EQ(battle->getChildByTag(GameScene::kHowtoTag), nullptr);
    EXPECT_EQ(world.save().finishedHowto.count("3"), 1u);
    // The warning still covers the battle.
    EXPECT_TRUE(battle->getIsPaused());
    battle->getDialog(GameScene::kMultiEnemiesDialogTag)
        ->menuCloseCallback(nullptr, ModalLayer::kOK);
    EXPECT_FALSE(battle->getIsPaused());
}

// An enemy's id and the number of the tune its battle must start with.
struct TuneCase {
    const char* enemyId;
    int bgmType;
};

class BattleTune : public ::testing::TestWithParam<TuneCase> {};

// With a single enemy there is no warning to close, so the battle is already running when
// startBattle returns.
TEST_P(BattleTune, ALoneEnemyStartsAtOnceWithItsKindsTune) {
    BattleTestWorld world;
    GameScene* battle = world.startBattle(world.putEnemy(GetParam().enemyId));
    EXPECT_FALSE(battle->getIsPaused());
    EXPECT_FALSE(shown(battle, GameScene::kMultiEnemiesDialogTag));
    EXPECT_EQ(battle->getBgmType(), GetParam().bgmType);
}

INSTANTIATE_TEST_SUITE_P(PersonAndGerm, BattleTune,
                         ::testing::Values(TuneCase{"e01", 1}, TuneCase{"a01", 2}));

}  // namespace
