/*
 * Turns game events into ready prizes. The dust, battle and share checks each hand a condition to
 * makeReadyWhere, which tries it on the prize table and inserts the matching ids into the save's
 * ready list. The review check scans the table itself because it stops at the first review prize.
 * Conditions read the counts as the save holds them, so these must be raised before a check is
 * called.
 */
#include "data/PrizeConditionChecker.h"

#include <string>

#include "app/GameApp.h"
#include "data/AppSysUtil.h"
#include "data/MainData.h"
#include "data/PrizeConditionType.h"
#include "save/SaveData.h"

namespace {

using K = PrizeConditionType;

// Readies every not yet achieved prize, in table order, for which `isMet` holds.
template <typename Condition>
void makeReadyWhere(Condition isMet) {
    GameApp* app = GameApp::getInstance();
    SaveData& save = *app->saveData;
    for (const GamePrizeData* prize : app->mainData->prizes) {
        if (save.achievedPrizeIDList.count(prize->serialId) != 0) continue;
        if (isMet(*prize, save)) save.readyPrizeIDList.insert(prize->serialId);
    }
}

}  // namespace

// The counts compared for equality rise by one and are tested right after each rise.
void PrizeConditionChecker::checkDustGamePrizes() {
    makeReadyWhere([](const GamePrizeData& prize, SaveData& save) {
        const int value = prize.conditionValue;
        switch (prize.conditionType) {
            case K::dustTotal:
                // With a threshold of 100 only the 100th clean matches; a count that went from 99
                // to 101 between checks would miss the prize.
                return save.getDustCleanCountTotal() == value;
            case K::dustToday:
                return save.getDustCleanCountDaily() == value;
            case K::rareCards:
                return static_cast<int>(save.achievedCapsuleIDList.size()) == value;
            default:
                // Kinds of other checks end here too: 9003 goes on to the area test, while 41 is
                // outside 9000 to 9900 and gives false.
                return K::isAreaRate(prize.conditionType) &&
                       AppSysUtil::checkPrizeConditionAreaRate(&prize);
        }
    });
}

void PrizeConditionChecker::checkBattlePrizes(const EnemyData* mainEnemy, int totalDamage) {
    makeReadyWhere([mainEnemy, totalDamage](const GamePrizeData& prize, SaveData& save) {
        const int value = prize.conditionValue;
        switch (prize.conditionType) {
            case K::defeatEnemy:
                // A null enemy matches no prize. Otherwise the target must be this battle's enemy
                // and also be recorded as defeated.
                return mainEnemy != nullptr && prize.conditionTargetId == mainEnemy->serialId &&
                       save.defeatedEnemies.count(prize.conditionTargetId) != 0;
            case K::battleTotal:
                // A total already past the threshold still counts, so 12 battles satisfy 10;
                // today's count below must match exactly.
                return save.getBattleCountTotal() >= value;
            case K::battleToday:
                return save.getBattleCountDaily() == value;
            case K::battleDamage:
                return totalDamage >= value;
            case K::germsToday:
                return save.getDailySubEnemy() == value;
            default:
                return K::isAreaRate(prize.conditionType) &&
                       AppSysUtil::checkPrizeConditionAreaRate(&prize);
        }
    });
}

void PrizeConditionChecker::checkSharePrizes(int shareConditionType) {
    makeReadyWhere([shareConditionType](const GamePrizeData& prize, SaveData&) {
        // The kind alone decides; conditionValue is not looked at.
        return prize.conditionType == shareConditionType;
    });
}

void PrizeConditionChecker::checkReviewPrize() {
    GameApp* app = GameApp::getInstance();
    SaveData& save = *app->saveData;
    if (save.revueExecuted) return;
    // Set before the scan, so the visit is used up even when the table has no review prize left to
    // give.
    save.revueExecuted = true;
    for (const GamePrizeData* prize : app->mainData->prizes) {
        if (prize->conditionType != K::review) continue;
        if (save.achievedPrizeIDList.count(prize->serialId) == 0) {
            save.readyPrizeIDList.insert(prize->serialId);
        }
        // Stops at the first review prize even if it was already achieved; a later one is not
        // tried.
        return;
    }
}
