#pragma once

#include <map>
#include <string>

// The save data's outer document: a JSON object whose every member is a string.
class DuvConverter {
  public:
    // One string member per entry, in map order, written compactly.
    // `carried` adds members as JSON texts written as they are (those of a newer version
    // that this one does not read).
    static std::string toJsonFromMap(const std::map<std::string, std::string>& map,
                                     const std::map<std::string, std::string>& carried = {});
    // Clears `map` and copies in every string member of the top-level object (the first of a
    // repeated key wins; members of other types, numbers too big to read among them, are
    // skipped). False, with `map` left empty, when `text` is not a JSON object or nests
    // deeper than any stored text does.
    static bool toMapFromJson(const std::string& text, std::map<std::string, std::string>& map);
};
