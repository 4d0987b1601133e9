// The first-run state lives beside the save data it fills rather than with the table loaders.
#include "data/ObjectLoader.h"
#include "save/SaveData.h"

// Sets up the starting state of a new save: 100 of 100 stamina, w1 and g1 equipped, and one enemy,
// twelve items and one event made available. On the way initUsableItems puts one each of eight
// items, the equipped two among them, into the owned list.
void ObjectLoader::initSaveData(SaveData* saveData, MainData* data) {
    saveData->staminaCurrentPoint = 100;
    saveData->staminaMaxPoint = 100;
    saveData->currentWeaponID = "w1";
    saveData->currentProtectorID = "g1";
    saveData->availableEnemies.insert("a01");
    initUsableItems(saveData, data);
    saveData->availableItemIDList.insert(
        {"g1", "g2", "g3", "i1", "i2", "i3", "i4", "i5", "i6", "w1", "w2", "w3"});
    saveData->availableEventIDList.insert("ev01");
}

void ObjectLoader::initUsableItems(SaveData* saveData, MainData*) {
    for (const char* itemID : {"i1", "i2", "i3", "i4", "i5", "i6", "w1", "g1"}) {
        // Entries are appended with no look at what the list already holds, so a second call on
        // the same save would double them.
        auto* item = new UsableItem();
        item->itemID = itemID;
        item->count = 1;
        saveData->usableItems.push_back(item);
    }
}
