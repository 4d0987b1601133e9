#pragma once

#include <set>
#include <string>
#include <vector>

class AreaCleanRateData;
class FieldStageData;
class MainData;
class UsableItem;

// Turns the save data's list texts back into its sets and records. Every element that can be
// read is added to `out`; elements of another kind are skipped. A record's members that this
// version does not read are kept in the record (unknownMembers) to be written back. Each
// answers false when something was lost on the way: the text is no JSON array, or an element
// was damaged.
class StoredListReader {
  public:
    static bool readStringSet(const std::string& text, std::set<std::string>& out);
    // The records are appended to `out`, which then owns them.
    static bool readUsableItems(const std::string& text, std::vector<UsableItem*>& out);
    static bool readCleanAreas(const std::string& text, std::vector<AreaCleanRateData*>& out);
    // Field objects are resolved against `mainData`; those it has no record for are dropped
    // (and the answer is false).
    static bool readStages(const std::string& text, const MainData* mainData,
                           std::vector<FieldStageData*>& out);
};
