#include "save/AreaCleanRateData.h"

#include "save/JsonText.h"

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
    out.push_back('}');
}

void AreaCleanRateData::initFromJsonData(const picojson::object& object) {
    for (const auto& [key, value] : object) {
        if (!value.is<std::string>()) continue;
        const std::string& text = value.get<std::string>();
        if (key == "areaName") {
            areaName = text;
        } else if (key == "cleanRate") {
            cleanRate = JsonText::toInt(text);
        }
    }
}
