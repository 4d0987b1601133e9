#pragma once

#include <map>
#include <string>

// The members of the stored document as they were written: each value's own JSON text, so
// that one the game does not read can be written back unchanged.
struct StoredMembers {
    // Key to the member's JSON text (a string keeps its quotes); the first of a repeated
    // key, as the document's strings are read.
    std::map<std::string, std::string> values;
    bool repeatedKey = false;

    // False when `text` is not one JSON object within the nesting limit.
    static bool read(const std::string& text, StoredMembers& out);
};
