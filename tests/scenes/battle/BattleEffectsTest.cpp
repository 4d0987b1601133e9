// The small moving parts: a floating enemy's bob, the hit spark, the damage number.
#include <gtest/gtest.h>

#include <vector>

#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "scenes/battle/BattleTestWorld.h"
#include "scenes/battle/GameDamagePointView.h"
#include "scenes/battle/GameEnemyObject.h"
#include "scenes/battle/GameEnemyView.h"
#include "scenes/battle/GameHitEffectView.h"
#include "scenes/battle/GameMainLayer.h"
#include "scenes/battle/GameScene.h"

namespace {

// Drives the battle's small animations by hand, one update call at a time, so that each frame can
// be checked exactly. The battle is paused first, and the test then calls the view update, the
// layer's spark update or the number's own action itself. Sparks are held in the main layer's list
// and damage numbers in the scene's, and an emptied list is the sign that an effect has finished.
TEST(BattleEffects, AFloatingEnemyBobsUpToTwentyAndDownToMinusTwentyInStepsOfTwo) {
    BattleTestWorld world;
    GameScene* battle = world.startBattle(world.putEnemy("a01"));  // the germ floats
    battle->gamePause();
    // A view that comes into sight starts its bob afresh.
    world.heading(3.0f);
    // This update takes the germ out of sight at heading 3, so that facing it again below gives it
    // a new view whose bob starts from nothing.
    battle->updateMainViewByRotation(battle->getViewAngle());
    world.face(world.leader(), 0);
    std::vector<int> raised;
    for (int step = 0; step < 22; ++step) {
        battle->updateMainViewByRotation(battle->getViewAngle());
        // Its foot stands at 450, 37 lower for its distance, then raised by the bob.
        raised.push_back(static_cast<int>(world.leader()->view->getPositionY()) - (450 - 37));
    }
    // The offset climbs 2 to 20 in ten steps, then jumps straight to -2 and falls to -20, then
    // starts again at 2. One round is twenty steps, so the last two of the 22 prove that it
    // repeats.
    const std::vector<int> expected = {2,  4,  6,  8,   10,  12,  14,  16,  18,  20, -2,
                                       -4, -6, -8, -10, -12, -14, -16, -18, -20, 2,  4};
    EXPECT_EQ(raised, expected);
}

TEST(BattleEffects, AHitSparkShowsItsThreePicturesAndGoesInTheFourthStep) {
    BattleTestWorld world;
    GameScene* battle = world.startBattle(world.putEnemy("a01"));
    battle->gamePause();
    GameMainLayer* layer = battle->getMainLayer();
    layer->startHitEffect(100, 200);
    ASSERT_EQ(layer->getHitEffects().size(), 1u);
    GameHitEffectView* spark = layer->getHitEffects().front();
    EXPECT_EQ(spark->getPosition(), engine::Vec2(100, 200));
    // The texture is looked up anew on each call, because every update may put another picture on
    // the sprite.
    auto shown = [spark] {
        return static_cast<engine::Sprite*>(spark->getChildByTag(GameHitEffectView::kSpriteTag))
            ->getTexture();
    };
    std::vector<engine::Texture2D*> pictures;
    for (int frame = 0; frame < 3; ++frame) {
        layer->updateHitEffects();
        pictures.push_back(shown());
    }
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[1], pictures[2]);
    EXPECT_EQ(layer->getHitEffects().size(), 1u);
    // The third picture still counts as a live spark. The fourth update takes it off the list, so
    // the spark pointer is not used after this.
    layer->updateHitEffects();
    EXPECT_TRUE(layer->getHitEffects().empty());
}

TEST(BattleEffects, ADamageNumberTurnsFromRedToWhiteInSevenStepsAndLeavesAfterASecond) {
    BattleTestWorld world;
    GameScene* battle = world.startBattle(world.putEnemy("a01"));
    battle->gamePause();
    battle->showDamagePointView({200, 500}, 7);
    ASSERT_EQ(battle->getDamagePointViews().size(), 1u);
    GameDamagePointView* number = battle->getDamagePointViews().front();
    // The number stands 20 below the point asked for: 500 becomes 480.
    EXPECT_EQ(number->getPosition(), engine::Vec2(200, 480));
    for (int step = 1; step <= 7; ++step) {
        // Checked before each action, so the value must still be under 255 after six steps and
        // reach it only with the seventh.
        EXPECT_LT(number->getFadeValue(), 255) << step;
        number->action();
    }
    EXPECT_EQ(number->getFadeValue(), 255);
    // Leaving goes by the runner's clock and not by the fade steps, and it happens although the
    // battle is paused.
    world.runner.advance(1.1);
    EXPECT_TRUE(battle->getDamagePointViews().empty());
}

}  // namespace
