/*
 * Keeps unread members as raw JSON text; appendTo starts each with a comma, so another member must
 * precede them.
 */
#include "save/CarriedMembers.h"

#include "save/JsonText.h"

void CarriedMembers::keep(const std::string& key, std::string json) {
    texts_.emplace(key, std::move(json));
}

void CarriedMembers::appendTo(std::string& out) const {
    for (const auto& [key, json] : texts_) {
        out.push_back(',');
        JsonText::appendQuoted(out, key);
        out.push_back(':');
        out.append(json);
    }
}
