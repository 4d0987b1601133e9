#pragma once

#include <picojson.h>

#include <string>

#include "save/CarriedMembers.h"

// One owned item: for a consumable the number held, for a weapon or protector its level.
class UsableItem {
  public:
    // Counts stop here when read back.
    static constexpr int kMaxCount = 99999;
    int count = 0;
    std::string itemID;
    // Members a newer version stored in the record, written back after these two.
    CarriedMembers unknownMembers;

    // {"itemID":"…","count":"…"}
    std::string toSerialize() const;
    void appendSerialized(std::string& out) const;
    // String members only; others are ignored.
    void initFromJsonData(const picojson::object& object);
    // Whether `key` is one of the two members above.
    static bool readsMember(const std::string& key);
    // One stored string member; unknown keys are ignored.
    // False when the value was not taken as written: an unknown key, or a number that was
    // clamped or not written as the game writes it.
    bool setMember(const std::string& key, const std::string& value);
};
