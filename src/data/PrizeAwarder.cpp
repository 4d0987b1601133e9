/*
 * Pays out prizes whose serialId stands in the save's ready list. The caller takes one from
 * findNextReadyPrize, hands it to payReward and then to markAchieved. Paying does not touch the
 * ready list, so without the last step the same prize would be found and paid again.
 */
#include "data/PrizeAwarder.h"

#include "app/GameApp.h"
#include "data/MainData.h"
#include "save/SaveData.h"

GamePrizeData* PrizeAwarder::findNextReadyPrize() {
    GameApp* app = GameApp::getInstance();
    for (GamePrizeData* prize : app->mainData->prizes) {
        if (app->saveData->readyPrizeIDList.count(prize->serialId) != 0) return prize;
    }
    return nullptr;
}

void PrizeAwarder::payReward(const GamePrizeData* prize) {
    GameApp* app = GameApp::getInstance();
    SaveData& save = *app->saveData;
    save.addSyscoinNum(prize->rewardSyscoin);
    if (!prize->rewardItemId.empty()) {
        // An id the item table lacks gives nothing rather than an empty owned item.
        if (const ItemData* item = app->mainData->getItemDataBySerialId(prize->rewardItemId)) {
            save.addUsableItem(save.getUsableItem(prize->rewardItemId), 1, item);
        }
    }
    // The ceiling rises before the current points, so that a cap at the maximum would already
    // leave room for them.
    if (prize->rewardHp > 0) {
        save.addStaminaMaxPoint(prize->rewardHp);
        save.addCurrentStaminaPoint(prize->rewardHp);
    }
}

void PrizeAwarder::markAchieved(const GamePrizeData* prize) {
    SaveData& save = *GameApp::getInstance()->saveData;
    save.readyPrizeIDList.erase(prize->serialId);
    save.achievedPrizeIDList.insert(prize->serialId);
}
