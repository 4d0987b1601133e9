#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// Reads the string members of a JSON object that comes from outside (the settings file, the
// stored save text). Members of any other kind are skipped, so one of them costs only itself;
// so do a number too big for a double and an escape of half a surrogate pair (which reads
// as U+FFFD). Nesting deeper than JsonNesting::kMaxDepth makes the whole text unreadable.
class JsonStringMembers {
  public:
    // Adds each string member to `out` (the first of a repeated key wins). False, with `out`
    // left as it was, when `text` is not one JSON object or nests too deep.
    // `asWritten`, when given, tells whether every member was read as it stands: false when
    // one was skipped, a key repeated or a value mended.
    static bool read(std::string_view text, std::map<std::string, std::string>& out,
                     bool* asWritten = nullptr);
};

}  // namespace engine
