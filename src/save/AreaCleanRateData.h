#pragma once

#include <picojson.h>

#include <string>

#include "save/CarriedMembers.h"

// One area's clean rate, in tenths of a percent (1000 is 100 %).
class AreaCleanRateData {
  public:
    static constexpr int kMaxCleanRate = 1000;
    std::string areaName;
    // Read back within 0..kMaxCleanRate.
    int cleanRate = 0;
    // Members a newer version stored in the record, written back after these two.
    CarriedMembers unknownMembers;

    // Adds `points`, keeping the rate within 0..kMaxCleanRate.
    void addCleanRate(int points);

    // {"areaName":"…","cleanRate":"…"}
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
