// Flicks, the geta's flight and when it can hit.
#include <gtest/gtest.h>

#include "data/MainData.h"
#include "save/SaveData.h"
#include "scenes/battle/BattleTestWorld.h"
#include "scenes/battle/GameAttackObjView.h"
#include "scenes/battle/GameEnemyObject.h"
#include "scenes/battle/GameEnemyView.h"
#include "scenes/battle/GameMainCharaView.h"
#include "scenes/battle/GameMainLayer.h"
#include "scenes/battle/GameScene.h"
#include "scenes/battle/GameThrowShape.h"

namespace {

// A flick and what it should do from the left stance: throw, slide to the right, or neither.
struct FlickCase {
    int dx;
    int dy;
    bool throws;
    bool slidesRight;
};

class BattleFlick : public ::testing::TestWithParam<FlickCase> {};

// The throw is checked at once after the flick, the slide two steps later, when the thrower must
// stand at exactly 360 or still at 0.
TEST_P(BattleFlick, MoreThanFiftyUpThrowsElseMoreThanFiftySidewaysSlides) {
    const FlickCase& c = GetParam();
    BattleTestWorld world;
    GameScene* battle = world.startBattle(world.putEnemy("a01"));
    world.steps(1);
    world.flick(c.dx, c.dy);
    EXPECT_EQ(battle->getAttackObjs().size(), c.throws ? 1u : 0u);
    world.steps(2);
    EXPECT_EQ(battle->getCharaView()->getPositionX(), c.slidesRight ? 360.0f : 0.0f);
    EXPECT_EQ(battle->isCharaLeftPosition(), !c.slidesRight);
}

// The cases sit on both sides of the limit: 50 is not enough in either direction, 51 is. With 200
// sideways and 51 up the throw wins and no slide happens. A flick to the left changes nothing, as
// the thrower already stands there.
INSTANTIATE_TEST_SUITE_P(Thresholds, BattleFlick,
                         ::testing::Values(FlickCase{51, 50, false, true},
                                           FlickCase{0, 51, true, false},
                                           FlickCase{200, 51, true, false},
                                           FlickCase{50, 50, false, false},
                                           FlickCase{-51, 50, false, false}));

// A flick's height on one kind of screen and the three steps it should give, in the order
// progress, rise, fall.
struct ShapeCase {
    int screenKind;
    float height;
    int dy;
    GameThrowShape expected;
};

class BattleThrowShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(BattleThrowShape, FiguresAreTruncatedSinglePrecision) {
    const ShapeCase& c = GetParam();
    const GameThrowShape shape = GameThrowShape::forFlick(c.dy, c.screenKind, c.height, 180);
    EXPECT_EQ(shape.progressStep, c.expected.progressStep);
    EXPECT_EQ(shape.riseStep, c.expected.riseStep);
    EXPECT_EQ(shape.fallStep, c.expected.fallStep);
}

// The pairs straddle the change from short to long throw: 179 against 180 on the tall screen, 139
// against 140 on the short one. A long throw makes less progress a step, 51 instead of 68, and so
// stays in the air longer.
INSTANTIATE_TEST_SUITE_P(TallAndShortScreens, BattleThrowShape,
                         ::testing::Values(ShapeCase{1, 1136, 179, {68, 92, 42}},
                                           ShapeCase{1, 1136, 180, {51, 107, 63}},
                                           // The short screen throws long from 140 up; its short
                                           // throw climbs on as it falls.
                                           ShapeCase{2, 854, 139, {68, 45, -4}},
                                           ShapeCase{2, 854, 140, {51, 71, 28}}));

TEST(BattleThrow, TheShortScreensShortThrowKeepsClimbingAfterItsTurn) {
    BattleTestWorld world({640, 854});
    GameScene* battle = world.startBattle(world.putEnemy("a01"));
    world.heading(3.0f);  // nothing in view
    world.steps(1);
    world.flick(0, 100);
    ASSERT_EQ(battle->getAttackObjs().size(), 1u);
    GameAttackObjView* geta = battle->getAttackObjs().front();
    EXPECT_EQ(geta->fallStep, -4);
    // Seven steps of 68 bring the geta to 476, past its turn, so the next step moves it by
    // fallStep. At -4 that step still lifts it.
    world.steps(7);
    const float afterTurn = geta->getPositionY();
    world.steps(1);
    EXPECT_GT(geta->getPositionY(), afterTurn);
}

// How long a missing geta flies: lastProgress is what it has covered one step before it goes.
struct MissCase {
    int dy;
    int stepsInFlight;
    int lastProgress;
};

class BattleMiss : public ::testing::TestWithParam<MissCase> {};

TEST_P(BattleMiss, AGetaThatHitsNothingIsGoneInTheStepThatStartsPastTheRadius) {
    const MissCase& c = GetParam();
    BattleTestWorld world;
    GameScene* battle = world.startBattle(world.putEnemy("a01"));
    // Turned away from the enemy, so that no hit can end the flight early.
    world.heading(3.0f);
    world.steps(1);
    world.flick(0, c.dy);
    GameAttackObjView* geta = battle->getAttackObjs().front();
    world.steps(c.stepsInFlight - 1);
    // The geta is read while it is still in the list; after the next step only the list itself is
    // looked at.
    ASSERT_EQ(battle->getAttackObjs().size(), 1u);
    EXPECT_EQ(geta->progress, c.lastProgress);
    EXPECT_EQ(geta->imageStage, GameAttackObjView::kImageFalling);
    world.steps(1);
    EXPECT_TRUE(battle->getAttackObjs().empty());
    // The next geta waits in the thrower's hand again.
    ASSERT_NE(battle->getReadyObj(), nullptr);
    EXPECT_TRUE(battle->getReadyObj()->isVisible());
}

// The short throw covers 13 * 68 = 884 and goes in step 14; the long one covers 17 * 51 = 867 and
// goes in step 18.
INSTANTIATE_TEST_SUITE_P(ShortAndLong, BattleMiss,
                         ::testing::Values(MissCase{100, 14, 884}, MissCase{200, 18, 867}));

TEST(BattleThrow, OnlyAGetaPastHalfTheRadiusCanHit) {
    BattleTestWorld world;
    GameScene* battle = world.startBattle(world.putEnemy("a01"));
    // With no shift the enemy stands at the centre; the step after the turn gives it the view
    // whose rectangle is used below.
    world.face(world.leader(), 0);
    world.steps(1);
    GameEnemyView* view = world.leader()->view;
    ASSERT_NE(view, nullptr);
    const engine::Rect rect = view->getCollisionRect();
    const engine::Vec2 inside(rect.getMidX(), rect.getMidY());
    GameMainLayer* layer = battle->getMainLayer();
    // isAttackHit does more than answer: on a hit it also adds the points to the enemy's damage.
    // The same point is refused at a progress of 407 and accepted at 408, so the damage goes from
    // 0 to 2. The last call misses by one point to the left of the rectangle.
    EXPECT_FALSE(layer->isAttackHit(407, inside, 2));
    EXPECT_EQ(world.leader()->damage, 0);
    EXPECT_TRUE(layer->isAttackHit(408, inside, 2));
    EXPECT_EQ(world.leader()->damage, 2);
    EXPECT_FALSE(layer->isAttackHit(408, {rect.getMinX() - 1, rect.getMidY()}, 2));
}

TEST(BattleThrow, AFlickStraightUpComesDownOnTheEnemyAheadAndHurtsIt) {
    BattleTestWorld world;
    GameScene* battle = world.startBattle(world.putEnemy("a01"));
    world.face(world.leader());
    world.steps(1);
    world.flick(0, 100);
    // Rising it passes in front of the enemy; it comes down on it a few steps after its turn.
    world.steps(5);
    EXPECT_EQ(world.leader()->damage, 0);
    // After five steps the geta is at 5 * 68 = 340, short of the 408 needed to hit. Nine more make
    // 14, by when even a miss would be gone, so it is the damage below, not the empty list, that
    // proves the hit.
    for (int step = 0; step < 9 && !battle->getAttackObjs().empty(); ++step) world.steps(1);
    EXPECT_TRUE(battle->getAttackObjs().empty());
    EXPECT_EQ(world.leader()->damage, world.save().getCurrentAttackPoint());
    EXPECT_EQ(battle->getTotalDamage(), world.save().getCurrentAttackPoint());
    ASSERT_EQ(battle->getDamagePointViews().size(), 1u);
    EXPECT_EQ(world.timesPlayed("sound/se_hit_sound01.mp3"), 1);
}

TEST(BattleThrow, OneGetaAtATimeUnlessRapidFireThenHalfTheAttackEach) {
    BattleTestWorld world;
    world.save().baseAttackPoint = 5;  // with the first geta: 7
    GameScene* battle = world.startBattle(world.putEnemy("a01"));
    world.heading(3.0f);
    world.steps(1);
    world.flick(0, 100);
    // Ignored, because the first geta is still in the air and rapid fire has not begun.
    world.flick(0, 100);
    ASSERT_EQ(battle->getAttackObjs().size(), 1u);
    EXPECT_EQ(battle->getAttackObjs()[0]->attackPoint, 7);

    battle->useItemEvent("i5");
    EXPECT_EQ(battle->getRanshaCount(), 80);
    world.flick(0, 100);
    world.flick(0, 100);
    ASSERT_EQ(battle->getAttackObjs().size(), 3u);
    // Half of 7 in whole numbers is 3. The geta thrown before the item was used keeps its 7.
    EXPECT_EQ(battle->getAttackObjs()[1]->attackPoint, 3);
    EXPECT_EQ(battle->getAttackObjs()[2]->attackPoint, 3);
    EXPECT_EQ(battle->getAttackObjs()[2]->getTag(), GameScene::kThrownObjTagBase + 2);
}

TEST(BattleThrow, RapidFireLastsEightSecondsAndItsYellLeaves) {
    BattleTestWorld world;
    GameScene* battle = world.startBattle(world.putEnemy("a01"));
    world.heading(3.0f);
    world.steps(1);
    battle->useItemEvent("i5");
    EXPECT_NE(battle->getStateFlags() & GameScene::kStateRansha, 0);
    // The state must survive all 80 steps of its count and end in the one after, when the attack
    // is whole again.
    world.steps(80);
    EXPECT_NE(battle->getStateFlags() & GameScene::kStateRansha, 0);
    world.steps(1);
    EXPECT_EQ(battle->getStateFlags() & GameScene::kStateRansha, 0);
    EXPECT_EQ(battle->getAttackPoint(), world.save().getCurrentAttackPoint());
}

}  // namespace
