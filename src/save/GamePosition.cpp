/*
 * Turns a polar position into a JSON object of four texts and back. The referenced master record
 * is written only as its serialId; reading finds it again in the MainData passed in, and the type
 * number decides which table is searched.
 */
#include "save/GamePosition.h"

#include <cstdlib>
#include <sstream>

#include "data/MainData.h"
#include "save/JsonText.h"

namespace {

// Default stream precision rounds: 123.45678 becomes 123.457, so a position read back can differ
// slightly.
std::string streamed(float value) {
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

}  // namespace

std::string GamePosition::toSerialize() const {
    std::string out = "{";
    JsonText::appendMember(out, "Rd", streamed(Rd));
    out.push_back(',');
    JsonText::appendMember(out, "Ds", streamed(Ds));
    out.push_back(',');
    JsonText::appendMember(out, "Ot", Ot);
    out.push_back(',');
    JsonText::appendMember(out, "Sid", Sid != nullptr ? Sid->serialId : std::string());
    out.push_back('}');
    return out;
}

void GamePosition::initFromJsonData(const picojson::object& object, const MainData* mainData) {
    // The object's members come in key order, so "Ot" is known before "Sid".
    for (const auto& [key, value] : object) {
        if (!value.is<std::string>()) continue;
        const std::string& text = value.get<std::string>();
        if (key == "Rd") {
            Rd = std::strtof(text.c_str(), nullptr);
        } else if (key == "Ds") {
            Ds = std::strtof(text.c_str(), nullptr);
        } else if (key == "Ot") {
            Ot = JsonText::toInt(text);
        } else if (key == "Sid") {
            // The type number picks the lookup, so renaming either key could break the order this
            // relies on.
            if (Ot == 2 || Ot == 3) {
                Sid = mainData->getEnemyDataBySerialId(text);
            } else if (Ot == 1) {
                Sid = mainData->getGameDustDataBySerialId(text);
            } else {
                // Other types carry no record, whatever the text says.
                Sid = nullptr;
            }
        }
    }
}
