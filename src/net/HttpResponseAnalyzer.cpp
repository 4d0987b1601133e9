/*
 * Parses a reply, walks down to "Body" and "Items", and copies the items whose members are all
 * strings into maps. firstItem builds on analyzeListResponse, and valueOf then reads single
 * members. Unreadable replies leave through Error, so callers need no result checks.
 */
#include "net/HttpResponseAnalyzer.h"

#include <picojson.h>

#include "engine/base/OutsideJson.h"

namespace {

// The item as a string map, or nothing when one of its members is not a string.
bool readStringItem(const picojson::object& object, HttpResponseAnalyzer::Item& item) {
    for (const auto& [name, value] : object) {
        if (!value.is<std::string>()) {
            return false;
        }
        // Members are copied as they are met, so after a false result `item` may be half filled
        // and must be discarded.
        item.emplace(name, value.get<std::string>());
    }
    return true;
}

void appendItem(const picojson::value& value, HttpResponseAnalyzer::ItemList& list) {
    if (!value.is<picojson::object>()) {
        throw HttpResponseAnalyzer::Error("an item of the reply is not an object");
    }
    HttpResponseAnalyzer::Item item;
    if (readStringItem(value.get<picojson::object>(), item)) {
        list.push_back(std::move(item));
    }
}

// The member `name` of `object`; raises Error when `object` is not an object or lacks it.
const picojson::value& member(const picojson::value& object, const std::string& name) {
    // The type is tested first because contains and get may only be used on an object.
    if (!object.is<picojson::object>() || !object.contains(name)) {
        throw HttpResponseAnalyzer::Error("the reply has no \"" + name + "\" member");
    }
    return object.get(name);
}

}  // namespace

bool HttpResponseAnalyzer::analyzeListResponse(const std::string& text, ItemList& list) {
    picojson::value document;
    std::string parseError;
    if (!engine::OutsideJson::parse(text, document, parseError)) {
        throw Error("the reply is not JSON: " + parseError);
    }
    // A reference into `document`, so it is valid only while that local lives.
    const picojson::value& items = member(member(document, "Body"), "Items");
    if (items.is<picojson::array>()) {
        // When a later element raises Error, the items already appended stay in `list`.
        for (const picojson::value& element : items.get<picojson::array>()) {
            appendItem(element, list);
        }
    } else {
        appendItem(items, list);
    }
    return true;
}

HttpResponseAnalyzer::Item HttpResponseAnalyzer::firstItem(const std::string& text) {
    ItemList list;
    analyzeListResponse(text, list);
    // Skipped items do not count: for [{"a":1},{"a":"x"}] the second is returned, and the list is
    // empty only when none qualified.
    if (list.empty()) {
        throw Error("the reply holds no item");
    }
    return std::move(list.front());
}

// The result refers into `item`, so the item must outlive it.
const std::string& HttpResponseAnalyzer::valueOf(const Item& item, const std::string& key) {
    const auto found = item.find(key);
    if (found == item.end()) {
        throw Error("the reply's item has no \"" + key + "\"");
    }
    return found->second;
}
