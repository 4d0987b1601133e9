// The party's turns, what is seen of it, and which enemy a geta hits.
#include <gtest/gtest.h>

#include <vector>

#include "data/AppSysUtil.h"
#include "data/EnemyData.h"
#include "data/MainData.h"
#include "save/GamePosition.h"
#include "scenes/battle/BattleTestWorld.h"
#include "scenes/battle/GameEnemyObject.h"
#include "scenes/battle/GameEnemyView.h"
#include "scenes/battle/GameMainLayer.h"
#include "scenes/battle/GameScene.h"
#include "ui/ModalLayer.h"

namespace {

// Checks how the members of a party take turns, come into and out of sight, and take hits. Turn
// counting lives in the enemy object and goes on without a view, while a hit needs the view's
// collision rectangle. The tests therefore turn the heading and run a step to create or drop
// views, and then either step the battle or call the main layer directly. Counters and damage are
// often set by hand to just short of a limit, so that the next call crosses it.
const engine::Vec2 kNowhere{-1000, -1000};

// Gives a point that is sure to hit this view. The view must exist, so the enemy has to be in
// sight.
engine::Vec2 middleOf(const GameEnemyView* view) {
    const engine::Rect rect = view->getCollisionRect();
    return {rect.getMidX(), rect.getMidY()};
}

TEST(BattleEnemyTurn, AnAttackStartsWhenTheCounterReachesTheIntervalAndHitsBringItCloser) {
    BattleTestWorld world;
    // A bare enemy object, without view or battle, is enough, because the counting depends only on
    // its own fields and its enemy data.
    GameEnemyObject police;
    police.enemy = world.master().getEnemyDataBySerialId("e01");
    ASSERT_EQ(police.enemy->attackInterval, 64);
    // 63 calls stay quiet and the 64th starts the attack, as the interval is 64.
    for (int step = 1; step < 64; ++step) ASSERT_EQ(police.checkAction(), 0) << step;
    EXPECT_EQ(police.checkAction(), 1);
    EXPECT_EQ(police.actionState, GameEnemyObject::kAttacking);
    // Through the attack's frames (3 + 3 + 2 + 2 steps), then counting again from 1.
    for (int step = 0; step < 10; ++step) {
        // During the attack checkAction goes on returning 1, and enemyAttack is what moves the
        // frames forward. After ten such pairs the next check is an ordinary count again.
        ASSERT_EQ(police.checkAction(), 1);
        police.enemyAttack();
    }
    EXPECT_EQ(police.checkAction(), 0);
    EXPECT_EQ(police.turnCount, 1);

    // Hits jump the counter by two; one that jumps it past the interval still attacks.
    police.turnCount = 62;
    // 62 + 2 makes 64 and the check's own count 65, so the attack must start at or past the
    // interval; a test for exactly 64 would miss it.
    police.addAttackIntervalPoint(2);
    EXPECT_EQ(police.checkAction(), 1);
}

TEST(BattleEnemyTurn, OnlyOneAttackLandsPerStepForTheWholeParty) {
    BattleTestWorld world;
    GameScene* battle = world.startBattle(world.putEnemy("e04"));
    // Paused, so that only the two direct checkEnemyAction calls move the party.
    battle->gamePause();
    const std::vector<GameEnemyObject*>& members = battle->getMainLayer()->getEnemyObjects();
    ASSERT_EQ(members.size(), 3u);
    for (GameEnemyObject* pupil : {members[1], members[2]}) {
        pupil->actionState = GameEnemyObject::kAttacking;
        // Both pupils are placed on the very frame in which their blow lands, so both are due in
        // the same step.
        pupil->frameIndex = pupil->enemy->attackHitFrame;
        pupil->frameTick = 0;
    }
    const int damage = battle->calcCharaDamage(members[1]->attackPoint);
    const int stamina = battle->getCharaStamina();
    battle->getMainLayer()->checkEnemyAction();
    EXPECT_EQ(battle->getCharaStamina(), stamina - damage);
    EXPECT_EQ(members[2]->frameTick, 0) << "the later attacker waits for the next step";
    battle->getMainLayer()->checkEnemyAction();
    // The second blow comes one step later, not lost. The doubled figure holds because both pupils
    // do the same damage.
    EXPECT_EQ(battle->getCharaStamina(), stamina - 2 * damage);
}

TEST(BattleEnemyTurn, AnEnemyOutOfSightKeepsCountingAndAttacking) {
    BattleTestWorld world;
    GameScene* battle = world.startBattle(world.putEnemy("a01"));
    world.heading(3.0f);
    world.steps(1);
    GameEnemyObject* germ = world.leader();
    ASSERT_EQ(germ->view, nullptr);
    const int counted = germ->turnCount;
    world.steps(5);
    EXPECT_EQ(germ->turnCount, counted + 5);
    // One short of the interval: the next step starts the attack, and ten steps are enough for its
    // blow to land with no view present.
    germ->turnCount = germ->enemy->attackInterval - 1;
    const int stamina = battle->getCharaStamina();
    world.steps(10);
    EXPECT_EQ(germ->view, nullptr);
    EXPECT_LT(battle->getCharaStamina(), stamina);
}

TEST(BattleEnemyHit, OfTwoOverlappingEnemiesTheOneThatCameIntoViewFirstIsHit) {
    BattleTestWorld world;
    GameScene* battle = world.startBattle(world.putEnemy("e04"));
    // A party's battle is paused until its warning is closed, and the steps would otherwise move
    // nothing.
    world.closeWarning();
    world.steps(1);
    const std::vector<GameEnemyObject*>& members = battle->getMainLayer()->getEnemyObjects();
    GameEnemyObject* earlier = members[1];
    GameEnemyObject* later = members[2];
    // The later member of the list stands just beside the earlier one.
    later->angle = earlier->angle + 0.05f;
    world.heading(3.0f);
    world.steps(1);
    // At this heading the later one is 0.56 away and in sight, the earlier one 0.61 away and just
    // out of it. The next turn brings the earlier one in too, so the order of coming into view is
    // the reverse of the list order.
    world.heading(later->angle + 0.56f);
    world.steps(1);
    ASSERT_NE(later->view, nullptr);
    ASSERT_EQ(earlier->view, nullptr);
    world.heading(later->angle + 0.05f);
    world.steps(1);
    ASSERT_NE(earlier->view, nullptr);
    ASSERT_TRUE(later->view->getCollisionRect().intersectsRect(earlier->view->getCollisionRect()));

    const engine::Rect a = later->view->getCollisionRect();
    const engine::Rect b = earlier->view->getCollisionRect();
    // The middle of the overlap, from the larger of the left and lower edges and the smaller of
    // the right and upper ones, so the point lies in both rectangles.
    const engine::Vec2 both(
        (std::max(a.getMinX(), b.getMinX()) + std::min(a.getMaxX(), b.getMaxX())) / 2,
        (std::max(a.getMinY(), b.getMinY()) + std::min(a.getMaxY(), b.getMaxY())) / 2);
    EXPECT_TRUE(battle->getMainLayer()->isAttackHit(500, both, 3));
    EXPECT_EQ(later->damage, 3);
    EXPECT_EQ(earlier->damage, 0);
}

// Being beaten and being gone are separate: the enemy leaves the list only when its retreat has
// run to the end, and losing the view breaks the retreat off.
TEST(BattleEnemyHit, ARetreatCutShortByTurningAwayLeavesTheEnemyUntilItIsHitAgain) {
    BattleTestWorld world;
    GameScene* battle = world.startBattle(world.putEnemy("a01"));
    world.face(world.leader(), 0);
    world.steps(1);
    GameEnemyObject* germ = world.leader();
    // One point short of beaten, so the hit of 2 takes it over the limit and starts the retreat.
    germ->damage = germ->hp - 1;
    ASSERT_TRUE(battle->getMainLayer()->isAttackHit(500, middleOf(germ->view), 2));
    EXPECT_EQ(world.timesPlayed("sound/se_game_win01.mp3"), 1);
    world.heading(3.0f);
    world.steps(1);
    EXPECT_EQ(germ->view, nullptr);
    // Longer than a whole retreat, which shows that it does not go on unseen.
    world.runner.advance(1);
    ASSERT_EQ(battle->getMainLayer()->getEnemyObjects().size(), 1u);
    EXPECT_GE(germ->damage, germ->hp);
    EXPECT_FALSE(battle->getIsGameEnd());

    world.face(germ, 0);
    world.steps(1);
    ASSERT_NE(germ->view, nullptr);
    // Back in sight the enemy is still beaten, yet a throw that misses does nothing; a fresh hit
    // has to start the retreat again.
    EXPECT_FALSE(battle->getMainLayer()->isAttackHit(500, kNowhere, 2));
    ASSERT_TRUE(battle->getMainLayer()->isAttackHit(500, middleOf(germ->view), 2));
    world.runner.advance(1);
    EXPECT_TRUE(battle->getMainLayer()->getEnemyObjects().empty());
    EXPECT_TRUE(battle->getIsGameEnd());
}

TEST(BattleEnemyParty, AMemberThatIsNoEnemyIsLeftOutWithTheLevelsStillInStep) {
    BattleTestWorld world;
    MainData& master = world.master();
    // Sized once and not grown afterwards, because the formation keeps pointers into it.
    std::vector<GamePosition> positions(3);
    positions[0].Sid = master.getEnemyDataBySerialId("e01");
    positions[1].Sid = master.getGameDustDataBySerialId("d03");
    positions[2].Sid = master.getEnemyDataBySerialId("a01");
    std::vector<GamePosition*> formation;
    for (GamePosition& position : positions) {
        position.Ds = 1000;
        formation.push_back(&position);
    }
    GameMainLayer* layer = GameMainLayer::create();
    // The levels go by place in the formation, not by place among the members kept. With d03 left
    // out, a01 is the second member but must still get the third level, 5, and not the 9 that
    // belonged to d03.
    layer->initView(formation, {3, 9, 5});
    const std::vector<GameEnemyObject*>& members = layer->getEnemyObjects();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0]->hp, AppSysUtil::getEnemyHpByCondition(members[0]->enemy, 3));
    EXPECT_EQ(members[1]->enemy->serialId, "a01");
    EXPECT_EQ(members[1]->hp, AppSysUtil::getEnemyHpByCondition(members[1]->enemy, 5));
    EXPECT_EQ(members[1]->attackPoint,
              AppSysUtil::getEnemyAttackPtByCondition(members[1]->enemy, 5));
}

}  // namespace
