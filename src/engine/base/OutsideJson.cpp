#include "engine/base/OutsideJson.h"

#include <stdexcept>

#include "engine/base/JsonMending.h"
#include "engine/base/JsonNesting.h"

namespace engine {

namespace {

// picojson throws for a number beyond a double instead of answering an error.
std::string parsed(const std::string& text, picojson::value& out) {
    try {
        return picojson::parse(out, text);
    } catch (const std::overflow_error&) {
        return "a number too big to read";
    }
}

}  // namespace

bool OutsideJson::parse(const std::string& text, picojson::value& out, std::string& error) {
    // Checked first: the parser recurses once per level.
    if (!JsonNesting::isWithin(text)) {
        error = "nested deeper than " + std::to_string(JsonNesting::kMaxDepth) + " levels";
        return false;
    }
    error = parsed(text, out);
    if (error.empty()) return true;
    std::string mended = text;
    if (!JsonMending::mend(mended)) return false;
    const std::string again = parsed(mended, out);
    if (again.empty()) error.clear();
    return again.empty();
}

}  // namespace engine
