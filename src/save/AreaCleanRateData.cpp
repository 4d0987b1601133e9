/*
 * Turns one area's clean rate into a JSON record and back. Writing puts the two own members before
 * the carried ones; reading passes string members through setMember, and both reading and adding
 * points end in the same clamp.
 */
#include "save/AreaCleanRateData.h"

#include <algorithm>

#include "save/JsonText.h"
#include "util/SaturatingInt.h"

std::string AreaCleanRateData::toSerialize() const {
    std::string out;
    appendSerialized(out);
    return out;
}

void AreaCleanRateData::appendSerialized(std::string& out) const {
    out.push_back('{');
    JsonText::appendMember(out, "areaName", areaName);
    out.push_back(',');
    JsonText::appendMember(out, "cleanRate", cleanRate);
    unknownMembers.appendTo(out);
    out.push_back('}');
}

void AreaCleanRateData::initFromJsonData(const picojson::object& object) {
    for (const auto& [key, value] : object) {
        if (value.is<std::string>()) setMember(key, value.get<std::string>());
    }
}

// The sum saturates before the clamp, so a huge `points` cannot overflow int: 990 + 20 gives 1010,
// kept as 1000.
void AreaCleanRateData::addCleanRate(int points) {
    cleanRate = std::clamp(SaturatingInt::add(cleanRate, points), 0, kMaxCleanRate);
}

bool AreaCleanRateData::setMember(const std::string& key, const std::string& value) {
    if (key == "areaName") {
        areaName = value;
        return true;
    }
    if (key == "cleanRate") {
        cleanRate = std::clamp(JsonText::toInt(value), 0, kMaxCleanRate);
        // Compared after the clamp, so "1200" is kept as 1000 and answers false.
        return JsonText::writesAs(value, cleanRate);
    }
    return false;
}

bool AreaCleanRateData::readsMember(const std::string& key) {
    return key == "areaName" || key == "cleanRate";
}
