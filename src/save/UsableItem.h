#pragma once

#include <picojson.h>

#include <string>

// One owned item: for a consumable the number held, for a weapon or protector its level.
class UsableItem {
  public:
    // Counts stop here when read back.
    static constexpr int kMaxCount = 99999;
    int count = 0;
    std::string itemID;

    // {"itemID":"…","count":"…"}
    std::string toSerialize() const;
    void appendSerialized(std::string& out) const;
    // String members only; others are ignored.
    void initFromJsonData(const picojson::object& object);
    // One stored string member; unknown keys are ignored.
    // False when the value was not taken as written: an unknown key, or a number that was
    // clamped or not written as the game writes it.
    bool setMember(const std::string& key, const std::string& value);
};
