/*
 * Builds a save in memory with the game's own loader and serialiser, then puts such a text under
 * the save's key in the settings file of a new data folder.
 */
#include "host/StoredPlayer.h"

#include <filesystem>

#include "data/MainData.h"
#include "data/ObjectLoader.h"
#include "engine/platform/SettingsStore.h"
#include "save/SaveData.h"

std::string playerPastTheStory() {
    MainData master;
    master.init(640, 1136);
    ObjectLoader::loadMainData(&master);
    // The save is given the address of master, which is declared first and so is destroyed after
    // it.
    SaveData save(&master);
    ObjectLoader::initSaveData(&save, &master);
    for (const char* id : {"ev01", "ev02", "ev03", "ev04", "ev05", "ev06"}) {
        save.availableEventIDList.insert(id);
        save.finishedEventIDList.insert(id);
    }
    return save.convertToJsonString();
}

std::string dataFolderWithSave(const ScratchDirectory& dir, const std::string& saveText) {
    const std::string dataDir = dir.file("data");
    std::filesystem::create_directories(dataDir);
    engine::SettingsStore store(dataDir + "/settings.json");
    return store.setStringForKey(SaveData::kStoreKey, saveText) ? dataDir : std::string();
}
