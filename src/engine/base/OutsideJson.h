#pragma once

#include <picojson.h>

#include <string>

namespace engine {

// picojson's reading of a JSON text that comes from outside (a stored record, a server
// reply): the nesting is measured first, and a number too big for a double or half a
// surrogate pair is mended (JsonMending) rather than refusing the whole text or throwing.
class OutsideJson {
  public:
    // False, with the parser's message in `error`, when `text` is no JSON value or nests
    // deeper than JsonNesting::kMaxDepth.
    static bool parse(const std::string& text, picojson::value& out, std::string& error);
};

}  // namespace engine
