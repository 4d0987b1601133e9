#pragma once

#include <map>
#include <string>

namespace engine {

// The members of a JSON object from outside (the stored save, the settings file) as they
// were written: each value's own JSON text, so that one the reader does not take can be
// written back unchanged.
struct JsonMemberTexts {
    // Key to the member's JSON text (a string keeps its quotes); the first of a repeated key.
    std::map<std::string, std::string> values;
    bool repeatedKey = false;
    // Half a surrogate pair had to be mended before the text could be read: the texts hold
    // U+FFFD in its place.
    bool mended = false;

    // False when `text` is not one JSON object within the nesting limit.
    static bool read(const std::string& text, JsonMemberTexts& out);
};

}  // namespace engine
