/*
 * Pins the battle, shop and prize arithmetic of AppSysUtil to fixed numbers. Each test builds its
 * own SaveTestWorld, registers the enemies, items or prizes it needs, and then calls the functions
 * with those records. Some results also depend on the world's save data, which is not passed as an
 * argument, so the save has to be filled before the call it should affect.
 */
#include <gtest/gtest.h>

#include "data/AppSysUtil.h"
#include "save/SaveTestWorld.h"

TEST(SaveAppSysUtil, EnemyLevelFollowsTheStrongestDefeatedEnemy) {
    SaveTestWorld world;
    EnemyData* e01 = world.addEnemy("e01", 2, 1);
    EnemyData* e05 = world.addEnemy("e05", 2, 5);
    world.addEnemy("e12", 2, 12);
    EnemyData* a01 = world.addEnemy("a01", 3, 2);
    EXPECT_EQ(AppSysUtil::getEnemyLvByCondition(e05), 5);
    EXPECT_EQ(AppSysUtil::getEnemyLvByCondition(e01), 1);
    // e12 lifts e01 from its own level 1 to 12, the highest level among the defeated. No enemy is
    // registered as "gone", so an unknown id must be passed over.
    world.save().defeatedEnemies = {"e12", "e01", "gone"};
    EXPECT_EQ(AppSysUtil::getEnemyLvByCondition(e01), 12);
    EXPECT_EQ(AppSysUtil::getEnemyLvByCondition(a01), 2);  // a sub enemy keeps its level
}

TEST(SaveAppSysUtil, StaminaAttackAndCoinsScaleWithLevel) {
    SaveTestWorld world;
    EnemyData* enemy = world.addEnemy("e03", 2, 3);
    enemy->reqPoint = 5;
    enemy->attackPoint = 7;
    enemy->syscoin = 40;
    EnemyData* sub = world.addEnemy("a02", 3, 1);
    sub->reqPoint = 50;
    EXPECT_EQ(AppSysUtil::getEnemyReqPointByCondition(enemy, 4), 45);
    // The sub enemy costs 1 even at level 9 and with 50 in its record, while the ordinary one
    // rises from 5 to 45 at level 4.
    EXPECT_EQ(AppSysUtil::getEnemyReqPointByCondition(sub, 9), 1);
    EXPECT_EQ(AppSysUtil::getEnemyAttackPtByCondition(enemy, 4), 28);
    EXPECT_EQ(AppSysUtil::getEnemySysCoinByCondition(enemy, 4), 140);
}

TEST(SaveAppSysUtil, HitPointsUseTheWidenedSinglePrecisionGrowth) {
    SaveTestWorld world;
    EnemyData* enemy = world.addEnemy("e01", 2, 1);
    EnemyData* boss = world.addEnemy("a03", 3, 1);
    boss->hp = 1500;
    enemy->hp = 20;
    const struct {
        int level;
        int hp;
    } cases[] = {{1, 20}, {2, 96}, {3, 259}, {10, 10319}};
    for (const auto& c : cases)
        EXPECT_EQ(AppSysUtil::getEnemyHpByCondition(enemy, c.level), c.hp) << c.level;
    EXPECT_EQ(AppSysUtil::getEnemyHpByCondition(boss, 1), 1500);
}

TEST(SaveAppSysUtil, DamageIsSoftenedByTheGuardButNeverBelowOne) {
    SaveTestWorld world;
    // One count of g1 is worth one guard point, so the loop below can set the guard directly
    // through count.
    world.addItem("g1", 3, 1, 9);
    SaveData& save = world.save();
    save.currentProtectorID = "g1";
    auto* protector = new UsableItem();
    protector->itemID = "g1";
    save.usableItems.push_back(protector);
    // Damage may exceed the attack: 30 against no guard costs 32. An equal guard does not cancel
    // it either, as 300 against 300 still costs 20.
    const struct {
        int attack;
        int guard;
        int damage;
    } cases[] = {{15, 3, 14}, {10, 40, 1}, {0, 0, 1}, {30, 0, 32}, {300, 300, 20}, {1, 1000, 1}};
    for (const auto& c : cases) {
        protector->count = c.guard;
        EXPECT_EQ(AppSysUtil::getCharaDamageByCondition(c.attack), c.damage)
            << c.attack << " against " << c.guard;
    }
}

TEST(SaveAppSysUtil, WeaponPricesRiseWithTheLevelOwned) {
    SaveTestWorld world;
    ItemData* weapon = world.addItem("w2", 2, 10, 9);
    ItemData* recovery = world.addItem("i1", 1, 30, 9);
    ShopItemData weaponEntry;
    weaponEntry.price = 50;
    weaponEntry.items = {weapon};
    ShopItemData recoveryEntry;
    recoveryEntry.price = 30;
    recoveryEntry.items = {recovery};
    UsableItem owned;
    // A weapon costs its base price times one more than the count owned: 50 * 1 with no record,
    // then 50 * 2 and 50 * 3.
    EXPECT_EQ(AppSysUtil::getShopPrice(&weaponEntry, nullptr), 50);
    owned.count = 1;
    EXPECT_EQ(AppSysUtil::getShopPrice(&weaponEntry, &owned), 100);
    owned.count = 2;
    EXPECT_EQ(AppSysUtil::getShopPrice(&weaponEntry, &owned), 150);
    owned.count = 5;
    EXPECT_EQ(AppSysUtil::getShopPrice(&recoveryEntry, &owned), 30);
}

TEST(SaveAppSysUtil, AreaRatePrizeCountsAreasAtTheRate) {
    SaveTestWorld world;
    GamePrizeData* prize = world.addPrize("p11", 9002, 200);
    SaveData& save = world.save();
    // The lookup creates the record of an area it has not seen, so the result can be written to at
    // once. With b one short of 200 the prize stays locked until c joins a.
    save.getAreaCleanRateDataByAreaName("a")->cleanRate = 200;
    save.getAreaCleanRateDataByAreaName("b")->cleanRate = 199;
    EXPECT_FALSE(AppSysUtil::checkPrizeConditionAreaRate(prize));
    save.getAreaCleanRateDataByAreaName("c")->cleanRate = 1000;
    EXPECT_TRUE(AppSysUtil::checkPrizeConditionAreaRate(prize));
}
