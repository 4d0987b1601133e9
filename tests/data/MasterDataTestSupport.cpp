/*
 * Builds the master tables on the first call and hands that same object to later callers.
 */
#include "data/MasterDataTestSupport.h"

#include "data/ObjectLoader.h"

const MainData& loadedMasterData() {
    static const MainData* data = [] {
        auto* loaded = new MainData();
        loaded->init(640, 1136);
        ObjectLoader::loadMainData(loaded);
        return loaded;
    }();
    return *data;
}
