#pragma once

class MainData;
class SaveData;

// Fills the master-data registry with every compiled-in table.
class ObjectLoader {
  public:
    // Runs every table loader; MainData::init must have run first (the events read screenKind).
    static void loadMainData(MainData* data);
    static void loadGameTargetData(MainData* data);
    static void loadZabboComment(MainData* data);

    // The first-run state of a new player, on top of the save data's start values.
    static void initSaveData(SaveData* saveData, MainData* data);
    // The eight items a new player owns, each once.
    static void initUsableItems(SaveData* saveData, MainData* data);
};
