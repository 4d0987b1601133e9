#pragma once

#include <deque>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "data/MainData.h"
#include "host/ScratchDirectory.h"
#include "save/SaveData.h"
#include "save/VolatileData.h"

// A small hand-made game for the save-data tests: an application object owning a registry
// with a few records of each kind, an empty save data and the per-launch flags, with the
// settings store in a fresh scratch directory.
class SaveTestWorld {
  public:
    SaveTestWorld();
    SaveTestWorld(const SaveTestWorld&) = delete;
    SaveTestWorld& operator=(const SaveTestWorld&) = delete;

    MainData& master() { return *app.mainData; }
    SaveData& save() { return *app.saveData; }
    // A save data over the same registry, as the next launch would build it.
    std::unique_ptr<SaveData> freshSaveData() { return std::make_unique<SaveData>(app.mainData); }

    EnemyData* addEnemy(const std::string& id, int type, int level);
    ItemData* addItem(const std::string& id, int type, int effectValue, int maxCount,
                      std::vector<std::string> releases = {});
    GamePrizeData* addPrize(const std::string& id, int conditionType, int conditionValue);
    // The game's own item table, for saves that hold its items: a save read back keeps only
    // records of items the table knows.
    void loadGameItemTable();

    ScratchDirectory scratch;
    GameApp app;

  private:
    std::deque<std::unique_ptr<EnemyData>> enemies_;
    std::deque<std::unique_ptr<ItemData>> items_;
    std::deque<std::unique_ptr<GamePrizeData>> prizes_;
    std::deque<std::unique_ptr<GameDustData>> dusts_;
    std::deque<std::unique_ptr<FamilyCharaData>> charas_;
};
