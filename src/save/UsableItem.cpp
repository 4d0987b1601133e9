/*
 * Writes an item as a JSON object of string members and reads it back one member at a time.
 * initFromJsonData goes through setMember too, so the count is bounded there, but it ignores the
 * answers.
 */
#include "save/UsableItem.h"

#include <algorithm>

#include "save/JsonText.h"

std::string UsableItem::toSerialize() const {
    std::string out;
    appendSerialized(out);
    return out;
}

void UsableItem::appendSerialized(std::string& out) const {
    out.push_back('{');
    JsonText::appendMember(out, "itemID", itemID);
    out.push_back(',');
    JsonText::appendMember(out, "count", count);
    unknownMembers.appendTo(out);
    out.push_back('}');
}

void UsableItem::initFromJsonData(const picojson::object& object) {
    for (const auto& [key, value] : object) {
        if (value.is<std::string>()) setMember(key, value.get<std::string>());
    }
}

bool UsableItem::setMember(const std::string& key, const std::string& value) {
    if (key == "itemID") {
        itemID = value;
        return true;
    }
    if (key == "count") {
        // A stored "100000" becomes 99999; the text is then compared with the bounded number, so
        // the answer is false.
        count = std::clamp(JsonText::toInt(value), 0, kMaxCount);
        return JsonText::writesAs(value, count);
    }
    return false;
}

bool UsableItem::readsMember(const std::string& key) {
    return key == "itemID" || key == "count";
}
