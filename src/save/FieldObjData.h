#pragma once

#include <picojson.h>

#include <string>
#include <vector>

#include "save/CarriedMembers.h"

class MainData;
struct GameObject;

// One object standing on an area's field: a piece of dust, an enemy or a family member.
// Its kind is the master record's gameObjType.
class FieldObjData {
  public:
    // Sequence number within its field.
    int id = 0;
    // Positions and levels are read back into these ranges: far from the int limits, so that
    // arithmetic on them cannot overflow.
    static constexpr int kMaxPosition = 100000;
    static constexpr int kMaxLevel = 999;
    // The dust kind, enemy or family character shown; a master record, not owned.
    GameObject* gameObject = nullptr;
    // Used up (thrown away, beaten, collected) and waiting to be removed.
    bool deleteFlg = false;
    int posx = 0;
    int posy = 0;
    // Lifetime in field control steps; 0 or less never leaves.
    int dispCountMax = 0;
    // The lifetime of what waits for the player: dust, and whatever the story put there.
    static constexpr int kNeverLeaves = -1;
    int objLevel = 1;
    // Field-icon animation, restored from the master record when read back.
    std::vector<std::string> iconImages;
    std::vector<int> iconFrameDurations;
    // Members a newer version stored in the record, written back after the game's own.
    CarriedMembers unknownMembers;

    // Eight string members; only objects with a master record can be written.
    void appendSerialized(std::string& out) const;
    // Reads the stored members, then finds the master record by the stored type and id;
    // `gameObject` stays null when there is none.
    void initFromJsonData(const picojson::object& object, const MainData* mainData);
    // One stored string member; the type and master id are kept for resolveMasterRecord.
    // False when the value was not taken as written: an unknown key, or a number that was
    // clamped or not written as the game writes it.
    bool setMember(const std::string& key, const std::string& value);
    // Whether `key` is one of the eight stored members.
    static bool readsMember(const std::string& key);
    // Finds the master record of the stored type and id and takes its icon frames.
    void resolveMasterRecord(const MainData* mainData);
    // Everything but deleteFlg (the unknown members too), so a working copy starts not dealt
    // with.
    void copyFrom(const FieldObjData& other);

  private:
    // As read, until the master record is resolved.
    int storedType_ = 0;
    std::string storedMasterId_;
};
