#pragma once

struct EnemyData;
struct GamePrizeData;
struct ShopItemData;
class UsableItem;

// The game's numeric rules, at a given level and with the player's current state (read
// through the application object).
class AppSysUtil {
  public:
    // A sub enemy keeps its table level; any other enemy comes at least at the level of the
    // strongest enemy ever defeated.
    static int getEnemyLvByCondition(const EnemyData* enemy);
    static int getEnemyReqPointByCondition(const EnemyData* enemy, int level);
    static int getEnemyHpByCondition(const EnemyData* enemy, int level);
    static int getEnemyAttackPtByCondition(const EnemyData* enemy, int level);
    static int getEnemySysCoinByCondition(const EnemyData* enemy, int level);
    // What an attack of `attack` costs the player behind the equipped protector; at least 1.
    static int getCharaDamageByCondition(int attack);
    // Weapons and protectors cost more with each level owned; 0 means not for sale.
    static int getShopPrice(const ShopItemData* shopItem, const UsableItem* owned);
    // Enough areas have reached the prize's clean rate.
    static bool checkPrizeConditionAreaRate(const GamePrizeData* prize);
};
