#pragma once

// The condition kinds of GamePrizeData::conditionType and how they group.
struct PrizeConditionType {
    // The battle's main enemy is conditionTargetId and has been defeated.
    static constexpr int defeatEnemy = 11;
    // Dust thrown into the right box, all time / today, equals the threshold.
    static constexpr int dustTotal = 31;
    static constexpr int dustToday = 32;
    // Battles won or lost: all time at least / today exactly the threshold.
    static constexpr int battleTotal = 41;
    static constexpr int battleToday = 42;
    // Damage dealt in one battle is at least the threshold.
    static constexpr int battleDamage = 43;
    // Battles won today against the akudamakin family equal the threshold.
    static constexpr int germsToday = 44;
    // Different rare cards owned equal the threshold.
    static constexpr int rareCards = 71;
    static constexpr int review = 91;
    static constexpr int shareTwitter = 92;
    static constexpr int shareFacebook = 93;
    static constexpr int shareLine = 94;
    // 9000 + n: at least n areas have a clean rate of at least the threshold.
    static constexpr int areaRateBase = 9000;
    static constexpr int areaRateLast = 9900;

    static constexpr int areaRate(int areaCount) { return areaRateBase + areaCount; }
    static constexpr bool isAreaRate(int type) {
        return type >= areaRateBase && type <= areaRateLast;
    }
    // Daily prizes can be won again each new day.
    static constexpr bool isDaily(int type) {
        return type == dustToday || type == battleToday || type == germsToday;
    }
};
