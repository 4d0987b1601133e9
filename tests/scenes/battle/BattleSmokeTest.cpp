/*
 * Throws one geta at enemy a01 and prints the enemy's state and the geta's position step by step,
 * to be read by eye. It makes no checks of its own. A step follows the turn towards the enemy, so
 * its view is read after the layout has caught up.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "scenes/battle/BattleTestWorld.h"
#include "scenes/battle/GameAttackObjView.h"
#include "scenes/battle/GameEnemyObject.h"
#include "scenes/battle/GameEnemyView.h"
#include "scenes/battle/GameMainLayer.h"
#include "scenes/battle/GameScene.h"

TEST(BattleSmoke, Explore) {
    BattleTestWorld world;
    GameScene* scene = world.startBattle(world.putEnemy("a01"));
    world.steps(1);
    GameEnemyObject* enemy = scene->getMainLayer()->getEnemyObjects().front();
    world.face(enemy);
    world.steps(1);
    std::printf("enemy angle %f view %f hp %d\n", enemy->angle, scene->getViewAngle(), enemy->hp);
    if (enemy->view) {
        auto r = enemy->view->getCollisionRect();
        std::printf("rect %f %f %f %f\n", r.origin.x, r.origin.y, r.size.width, r.size.height);
    }
    world.flick(0, 100);
    // A short throw that meets nothing is gone in its 14th step, so 16 turns cover the whole
    // flight.
    for (int i = 0; i < 16 && !scene->getAttackObjs().empty(); ++i) {
        GameAttackObjView* obj = scene->getAttackObjs().front();
        world.steps(1);
        std::printf("step %d x %f y %f progress %d damage %d\n", i, obj->getPositionX(),
                    obj->getPositionY(), obj->progress, enemy->damage);
    }
}
