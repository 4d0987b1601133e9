#pragma once

#include <picojson.h>

#include <string>

// One area's clean rate, in tenths of a percent (1000 is 100 %).
class AreaCleanRateData {
  public:
    std::string areaName;
    int cleanRate = 0;

    // {"areaName":"…","cleanRate":"…"}
    std::string toSerialize() const;
    void appendSerialized(std::string& out) const;
    // String members only; others are ignored.
    void initFromJsonData(const picojson::object& object);
    // One stored string member; unknown keys are ignored.
    void setMember(const std::string& key, const std::string& value);
};
