/*
 * Checks the player's state against fixed limits, and the stored save against both its own reading
 * and the state in memory. The two save checks compare whole JSON texts, and only when these
 * differ are they split into members to name the first that does. An empty answer means the check
 * passed, so callers can hand it on as it is.
 */
#include "soak/SoakInvariants.h"

#include <map>

#include "save/DuvConverter.h"
#include "save/SaveData.h"

namespace {

// A member's text shortened for a message.
std::string shortened(const std::string& text) {
    // Counted in bytes: a text of 200 keeps its first 160 and gets the ellipsis.
    constexpr size_t kLongest = 160;
    return text.size() <= kLongest ? text : text.substr(0, kLongest) + "…";
}

}  // namespace

std::string SoakInvariants::checkState(const SaveData& save) {
    if (save.syscoinNum < 0 || save.syscoinNum > SaveData::kMaxSyscoin) {
        return "coins " + std::to_string(save.syscoinNum) + " outside 0..99999";
    }
    for (const AreaCleanRateData* area : save.cleanAreas) {
        if (area->cleanRate < 0 || area->cleanRate > kMaxCleanRate) {
            return "clean rate " + std::to_string(area->cleanRate) + " of " + area->areaName +
                   " outside 0..1000";
        }
    }
    for (const FieldStageData* stage : save.stageList) {
        if (stage->Objs.size() > static_cast<size_t>(kMaxObjectsOnAField)) {
            return std::to_string(stage->Objs.size()) + " objects on the field of " +
                   stage->areaName;
        }
    }
    return "";
}

std::string SoakInvariants::checkStoredSaveLoads(const MainData& master) {
    SaveData stored(&master);
    const std::string text = stored.getSavedJsonString();
    // Nothing has been stored yet, as with a new player, so there is nothing to load.
    if (text.empty()) return "";
    if (!stored.load()) return "the stored save does not load";
    const std::string again = stored.convertToJsonString();
    if (again != text) {
        return "the stored save loads into another state: " + firstDifference(text, again);
    }
    return "";
}

std::string SoakInvariants::checkStoredSaveIs(const SaveData& memory) {
    const std::string text = memory.getSavedJsonString();
    const std::string inMemory = memory.convertToJsonString();
    if (text != inMemory) {
        // Memory is the expected side: "is missing" means missing from the store, and in "A | B"
        // the stored value is B.
        return "the stored save is not the state in memory: " + firstDifference(inMemory, text);
    }
    return "";
}

std::string SoakInvariants::firstDifference(const std::string& expected,
                                            const std::string& actual) {
    std::map<std::string, std::string> a, b;
    if (!DuvConverter::toMapFromJson(expected, a) || !DuvConverter::toMapFromJson(actual, b)) {
        return "the texts differ and one is not a JSON object";
    }
    // The maps are sorted, so "first" is by member name, not by place in the text. Missing and
    // changed members are reported before extra ones: {a, b} against {a, c} gives "b is missing".
    for (const auto& [key, value] : a) {
        const auto other = b.find(key);
        if (other == b.end()) return key + " is missing";
        if (other->second != value) {
            return key + ": " + shortened(value) + " | " + shortened(other->second);
        }
    }
    for (const auto& [key, value] : b) {
        if (!a.count(key)) return key + " is extra";
    }
    return "the same members, written differently";
}
