#pragma once

#include <picojson.h>

#include <string>

// One area's clean rate, in tenths of a percent (1000 is 100 %).
class AreaCleanRateData {
  public:
    static constexpr int kMaxCleanRate = 1000;
    std::string areaName;
    // Read back within 0..kMaxCleanRate.
    int cleanRate = 0;

    // Adds `points`, keeping the rate within 0..kMaxCleanRate.
    void addCleanRate(int points);

    // {"areaName":"…","cleanRate":"…"}
    std::string toSerialize() const;
    void appendSerialized(std::string& out) const;
    // String members only; others are ignored.
    void initFromJsonData(const picojson::object& object);
    // One stored string member; unknown keys are ignored.
    // False when the value was not taken as written: an unknown key, or a number that was
    // clamped or not written as the game writes it.
    bool setMember(const std::string& key, const std::string& value);
};
