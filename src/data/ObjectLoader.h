#pragma once

class MainData;

// Fills the master-data registry with every compiled-in table.
class ObjectLoader {
  public:
    // Runs every table loader; MainData::init must have run first (the events read screenKind).
    static void loadMainData(MainData* data);
    static void loadGameTargetData(MainData* data);
    static void loadZabboComment(MainData* data);
};
