/*
 * Converts between a map of strings and the text of one JSON object, writing with a rapidjson
 * writer and reading through JsonStringMembers. Carried members follow the map's own entries.
 */
#include "save/DuvConverter.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/base/JsonStringMembers.h"

std::string DuvConverter::toJsonFromMap(const std::map<std::string, std::string>& map,
                                        const std::map<std::string, std::string>& carried) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : map) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    }
    for (const auto& [key, json] : carried) {
        // The map's own value wins over a carried one, so no key is written twice.
        if (map.count(key) != 0) continue;
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        // RawValue copies the text unchecked, so `json` must already be one valid JSON value of
        // whatever kind.
        writer.RawValue(json.data(), json.size(), rapidjson::kObjectType);
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

bool DuvConverter::toMapFromJson(const std::string& text, std::map<std::string, std::string>& map) {
    map.clear();
    return engine::JsonStringMembers::read(text, map);
}
