/*
 * Writes one field object as a JSON record and reads it back, linking it to its master record.
 * Reading takes two steps: setMember fills the fields and sets the type and master id aside, then
 * resolveMasterRecord turns that pair into `gameObject` and the icon frames. Writing takes the
 * type and id from `gameObject` itself, not from the pair that was read.
 */
#include "save/FieldObjData.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "data/MainData.h"
#include "save/JsonText.h"

namespace {

constexpr int kTypeDust = 1;
constexpr int kTypeEnemy = 2;
constexpr int kTypeSubEnemy = 3;
constexpr int kTypeFamilyChara = 4;

// A new stored member has to be added here, in setMember and in appendSerialized alike, since
// readsMember answers from this list alone.
constexpr std::string_view kStoredKeys[] = {"id",   "gameObjType", "gameObjId",    "deleteFlg",
                                            "posx", "posy",        "dispCountMax", "objLevel"};

}  // namespace

void FieldObjData::appendSerialized(std::string& out) const {
    out.push_back('{');
    JsonText::appendMember(out, "id", id);
    out.push_back(',');
    // `gameObject` is dereferenced unchecked, so the caller must leave out objects where it is
    // null, as FieldStageData::appendFieldObjects does.
    JsonText::appendMember(out, "gameObjType", gameObject->gameObjType);
    out.push_back(',');
    JsonText::appendMember(out, "gameObjId", gameObject->serialId);
    out.push_back(',');
    JsonText::appendMember(out, "deleteFlg", deleteFlg ? "1" : "0");
    out.push_back(',');
    JsonText::appendMember(out, "posx", posx);
    out.push_back(',');
    JsonText::appendMember(out, "posy", posy);
    out.push_back(',');
    JsonText::appendMember(out, "dispCountMax", dispCountMax);
    out.push_back(',');
    JsonText::appendMember(out, "objLevel", objLevel);
    unknownMembers.appendTo(out);
    out.push_back('}');
}

void FieldObjData::initFromJsonData(const picojson::object& object, const MainData* mainData) {
    for (const auto& [key, value] : object) {
        if (value.is<std::string>()) setMember(key, value.get<std::string>());
    }
    // The lookup needs both type and id, and members may come in any order, so it waits until the
    // loop has seen them all.
    resolveMasterRecord(mainData);
}

bool FieldObjData::setMember(const std::string& key, const std::string& value) {
    if (key == "id") {
        id = JsonText::toInt(value);
        return JsonText::writesAs(value, id);
    }
    if (key == "gameObjType") {
        storedType_ = JsonText::toInt(value);
        return JsonText::writesAs(value, storedType_);
    }
    if (key == "gameObjId") {
        storedMasterId_ = value;
        return true;
    }
    if (key == "deleteFlg") {
        // Any number but 0 counts as deleted; "2" is read as true but would be written as "1", so
        // the answer is false.
        deleteFlg = JsonText::toInt(value) != 0;
        return JsonText::writesAs(value, deleteFlg ? 1 : 0);
    }
    if (key == "posx") {
        // "250000" becomes 100000 and, no longer matching its text, answers false.
        posx = std::clamp(JsonText::toInt(value), -kMaxPosition, kMaxPosition);
        return JsonText::writesAs(value, posx);
    }
    if (key == "posy") {
        posy = std::clamp(JsonText::toInt(value), -kMaxPosition, kMaxPosition);
        return JsonText::writesAs(value, posy);
    }
    if (key == "dispCountMax") {
        dispCountMax = JsonText::toInt(value);
        return JsonText::writesAs(value, dispCountMax);
    }
    if (key == "objLevel") {
        objLevel = std::clamp(JsonText::toInt(value), 1, kMaxLevel);
        return JsonText::writesAs(value, objLevel);
    }
    return false;
}

bool FieldObjData::readsMember(const std::string& key) {
    return std::find(std::begin(kStoredKeys), std::end(kStoredKeys), key) != std::end(kStoredKeys);
}

// An unknown type or id leaves `gameObject` and the icons as they were. `mainData` must not be
// null for types 1 to 4.
void FieldObjData::resolveMasterRecord(const MainData* mainData) {
    if (storedType_ == kTypeDust) {
        if (GameDustData* dust = mainData->getGameDustDataBySerialId(storedMasterId_)) {
            gameObject = dust;
            iconImages = dust->iconImages;
            iconFrameDurations = dust->iconFrameDurations;
        }
    } else if (storedType_ == kTypeEnemy || storedType_ == kTypeSubEnemy) {
        if (EnemyData* enemy = mainData->getEnemyDataBySerialId(storedMasterId_)) {
            gameObject = enemy;
            iconImages = enemy->iconImages;
            iconFrameDurations = enemy->iconFrameDurations;
        }
    } else if (storedType_ == kTypeFamilyChara) {
        if (FamilyCharaData* chara = mainData->getFamilyCharaDataBySerialId(storedMasterId_)) {
            gameObject = chara;
            // Family members have no icon frames taken from their record: all share this single
            // image, with one duration to match it.
            iconImages = {"system/field_human_icon01.png"};
            iconFrameDurations = {100};
        }
    }
}

void FieldObjData::copyFrom(const FieldObjData& other) {
    iconImages = other.iconImages;
    iconFrameDurations = other.iconFrameDurations;
    posx = other.posx;
    posy = other.posy;
    dispCountMax = other.dispCountMax;
    objLevel = other.objLevel;
    id = other.id;
    // Both objects then point to the same master record; only the pointer is copied.
    gameObject = other.gameObject;
    unknownMembers = other.unknownMembers;
}
