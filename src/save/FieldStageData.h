#pragma once

#include <picojson.h>

#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "save/CarriedMembers.h"
#include "save/FieldObjData.h"

class MainData;

// One visited area's field: the objects standing on it and the enemies defeated there.
class FieldStageData {
  public:
    // The field never holds more objects than this at once.
    static constexpr size_t kMaxObjs = 10;

    FieldStageData() = default;
    FieldStageData(const FieldStageData&) = delete;
    FieldStageData& operator=(const FieldStageData&) = delete;
    ~FieldStageData();

    // Decimal text issued by SaveData::getFieldStageNextID.
    std::string id;
    std::string areaName;
    // Owned, in placement order.
    std::vector<FieldObjData*> Objs;
    std::set<std::string> DfEnemies;
    // Members a newer version stored in the record, written back after the game's own.
    CarriedMembers unknownMembers;

    // {"id":"…","areaName":"…","Objs":[…],"DfEnemies":[…]}
    std::string toSerialize() const;
    void appendSerialized(std::string& out) const;
    std::string toSerializeFieldObjects() const;
    std::string toSerializeDefeatedEnemies() const;

    // Objects whose master record cannot be found are dropped: they could never be written
    // again and nothing on the field could show them.
    void initFromJsonData(const picojson::object& object, const MainData* mainData);
    // "id" or "areaName"; other keys are ignored.
    // False when the value was not taken as written: an unknown key, or a number that was
    // clamped or not written as the game writes it.
    bool setMember(const std::string& key, const std::string& value);
    // Whether `key` is one of the four stored members.
    static bool readsMember(const std::string& key);
    // Appends a read object when it has a master record; drops it otherwise (and answers
    // false).
    bool adoptReadFieldObject(std::unique_ptr<FieldObjData> object);
    // Every stage record read back is accepted.
    bool isCorrectData() const { return true; }

    // The last object's id + 1 (the last in the list, not the largest); 1 when empty. When
    // the last id is the int limit, the smallest number no object holds.
    int getFieldObjNextSeqNo() const;
    void clearFieldObjList();
    // Removes and deletes the object with `id`; false when there is none.
    bool removeFieldObjById(int id);

  private:
    void appendFieldObjects(std::string& out) const;
};
