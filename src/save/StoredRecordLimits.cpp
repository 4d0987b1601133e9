/*
 * Trims a read save's lists in place, deleting what goes beyond the limits, since the lists hold
 * owning raw pointers. Repeated stages go first, so objects are only counted on stages that stay.
 * Each step reports whether it left its list whole, and the answers are combined into one.
 */
#include "save/StoredRecordLimits.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "data/MainData.h"
#include "save/SaveData.h"

namespace {

// Deletes, in one pass, the records `keep` turns down; true when none was.
template <typename Record, typename Keep>
bool dropRecordsUnless(std::vector<Record*>& records, Keep keep) {
    const size_t before = records.size();
    // Goes through the list front to back, which is what lets a `keep` that remembers earlier keys
    // favour the first of duplicates.
    std::erase_if(records, [&](Record* record) {
        if (keep(*record)) return false;
        delete record;
        return true;
    });
    return records.size() == before;
}

template <typename Record>
bool keepFirstOfEachArea(std::vector<Record*>& records) {
    std::unordered_set<std::string> seen;
    // insert answers false in `second` for a known name: of areas A, B, A the third record is
    // deleted.
    return dropRecordsUnless(
        records, [&](const Record& record) { return seen.insert(record.areaName).second; });
}

bool keepStageObjectsWithinField(FieldStageData& stage) {
    if (stage.Objs.size() <= FieldStageData::kMaxObjs) return true;
    // The earliest placed stay: they are the ones the field showed first.
    for (size_t i = FieldStageData::kMaxObjs; i < stage.Objs.size(); ++i) delete stage.Objs[i];
    stage.Objs.resize(FieldStageData::kMaxObjs);
    return false;
}

}  // namespace

bool keepWithinWhatPlayMakes(SaveData& save, const MainData& mainData) {
    bool kept = keepFirstOfEachArea(save.stageList);
    // The call stands left of && so that it still runs once `kept` is false; otherwise later
    // stages would go untrimmed.
    for (FieldStageData* stage : save.stageList) kept = keepStageObjectsWithinField(*stage) && kept;
    kept = keepFirstOfEachArea(save.cleanAreas) && kept;
    std::unordered_set<std::string> heldItems;
    kept = dropRecordsUnless(save.usableItems,
                             [&](const UsableItem& item) {
                                 return mainData.getItemDataBySerialId(item.itemID) != nullptr &&
                                        heldItems.insert(item.itemID).second;
                             }) &&
           kept;
    return kept;
}
