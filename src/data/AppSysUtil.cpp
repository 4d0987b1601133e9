/*
 * Works out enemy levels and stats, damage to the player, shop prices and area prizes from table
 * records. The stat formulas take the level as an argument, so a caller can pass in the result of
 * getEnemyLvByCondition. No state is kept here, but the level, damage and prize rules read the
 * save data, so their results shift as the player progresses.
 */
#include "data/AppSysUtil.h"

#include <algorithm>
#include <cmath>

#include "app/GameApp.h"
#include "data/MainData.h"
#include "save/SaveData.h"
#include "util/SaturatingInt.h"

namespace {

constexpr int kSubEnemyType = 3;
constexpr int kWeaponItemType = 2;
constexpr int kProtectorItemType = 3;
constexpr int kAreaRateConditionBase = 9000;
// The growth factor per level is single-precision 1.2, widened.
constexpr double kHpGrowth = static_cast<double>(1.2f);

}  // namespace

int AppSysUtil::getEnemyLvByCondition(const EnemyData* enemy) {
    if (enemy->gameObjType == kSubEnemyType) return enemy->level;
    const GameApp* app = GameApp::getInstance();
    int strongestDefeated = 0;
    for (const EnemyData* candidate : app->mainData->enemies) {
        if (app->saveData->defeatedEnemies.count(candidate->serialId) != 0) {
            strongestDefeated = std::max(strongestDefeated, candidate->level);
        }
    }
    // With a level 12 enemy defeated, a level 5 record comes at 12 and a level 20 record stays at
    // 20.
    return std::max(strongestDefeated, enemy->level);
}

int AppSysUtil::getEnemyReqPointByCondition(const EnemyData* enemy, int level) {
    if (enemy->gameObjType == kSubEnemyType) return 1;
    return SaturatingInt::add(SaturatingInt::multiply(level, 10), enemy->reqPoint);
}

int AppSysUtil::getEnemyHpByCondition(const EnemyData* enemy, int level) {
    const int base = SaturatingInt::multiply(enemy->hp, level);
    // The level counts three times: in base, in the exponent and as the last factor. With hp 10 at
    // level 3, base is 30 and the product is 30 * 1.44 * 3, about 129.6.
    return SaturatingInt::fromDouble(static_cast<double>(base) * std::pow(kHpGrowth, level - 1) *
                                     static_cast<double>(level));
}

int AppSysUtil::getEnemyAttackPtByCondition(const EnemyData* enemy, int level) {
    return SaturatingInt::multiply(level, enemy->attackPoint);
}

int AppSysUtil::getEnemySysCoinByCondition(const EnemyData* enemy, int level) {
    return SaturatingInt::add(SaturatingInt::multiply(level, 25), enemy->syscoin);
}

int AppSysUtil::getCharaDamageByCondition(int attack) {
    const int guard = GameApp::getInstance()->saveData->getCurrentGuardPoint();
    // For attack 100 and guard 60, blocked is 70, softened is 50 * 0.2 = 10 and bonus is 6, so the
    // damage is about 66.
    const double blocked = static_cast<double>(attack) - static_cast<double>(guard) * 0.5;
    const double softened = (static_cast<double>(attack) * 0.5) *
                            static_cast<double>(static_cast<float>(guard) / 300.0f);
    // Integer division: attacks from 0 to 14 add nothing.
    const double bonus = static_cast<double>(attack / 15);
    const int damage = SaturatingInt::fromDouble(blocked - softened + bonus);
    return damage > 0 ? damage : 1;
}

int AppSysUtil::getShopPrice(const ShopItemData* shopItem, const UsableItem* owned) {
    // The list must not be empty; its first item alone decides how the whole offer is priced.
    const int itemType = shopItem->items.front()->itemType;
    if ((itemType == kWeaponItemType || itemType == kProtectorItemType) && owned != nullptr) {
        // At price 100 with a count of 2, the next level costs 300.
        return SaturatingInt::multiply(shopItem->price, SaturatingInt::add(owned->count, 1));
    }
    return shopItem->price;
}

bool AppSysUtil::checkPrizeConditionAreaRate(const GamePrizeData* prize) {
    const SaveData* save = GameApp::getInstance()->saveData;
    const auto reached = std::count_if(save->cleanAreas.begin(), save->cleanAreas.end(),
                                       [prize](const AreaCleanRateData* area) {
                                           return area->cleanRate >= prize->conditionValue;
                                       });
    // The type carries the number of areas needed: 9003 asks for three.
    return reached >= prize->conditionType - kAreaRateConditionBase;
}
