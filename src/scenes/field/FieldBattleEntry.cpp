/*
 * Compares the player's current stamina with what an enemy on the field demands; both methods only
 * read.
 */
#include "scenes/field/FieldBattleEntry.h"

#include "app/GameApp.h"
#include "data/AppSysUtil.h"
#include "data/EnemyData.h"
#include "save/FieldObjData.h"
#include "save/SaveData.h"

// The object must carry an EnemyData, as the cast is unchecked. Having exactly the required points
// is enough.
int FieldBattleEntry::requiredStamina(const FieldObjData& enemyObject) {
    return AppSysUtil::getEnemyReqPointByCondition(
        static_cast<const EnemyData*>(enemyObject.gameObject), enemyObject.objLevel);
}

bool FieldBattleEntry::hasEnoughStamina(const FieldObjData& enemyObject) {
    return GameApp::getInstance()->saveData->staminaCurrentPoint >= requiredStamina(enemyObject);
}
