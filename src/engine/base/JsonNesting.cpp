#include "engine/base/JsonNesting.h"

namespace engine {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Walks the structural bytes of a JSON text, stepping over strings and their escapes.
class StructureWalker {
  public:
    explicit StructureWalker(std::string_view text) : text_(text) {}

    // The next byte outside a string that is a bracket or a comma; false at the end.
    bool next(char& byte, size_t& position) {
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"') {
                skipString();
            } else if (c == '[' || c == ']' || c == '{' || c == '}' || c == ',') {
                byte = c;
                position = pos_ - 1;
                return true;
            }
        }
        return false;
    }

  private:
    void skipString() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '\\') {
                ++pos_;
            } else if (c == '"') {
                return;
            }
        }
    }

    std::string_view text_;
    size_t pos_ = 0;
};

bool opens(char c) {
    return c == '[' || c == '{';
}

bool closes(char c) {
    return c == ']' || c == '}';
}

}  // namespace

bool JsonNesting::isWithin(std::string_view text, int maxDepth) {
    StructureWalker walker(text);
    int depth = 0;
    char c;
    size_t at;
    while (walker.next(c, at)) {
        if (opens(c) && ++depth > maxDepth) return false;
        if (closes(c) && depth > 0) --depth;
    }
    return true;
}

JsonNesting::ArrayElements JsonNesting::splitArray(std::string_view text, int maxDepth) {
    ArrayElements result;
    const std::string_view whole = trimmed(text);
    if (whole.empty() || whole.front() != '[') return result;
    result.isArray = true;

    StructureWalker walker(whole);
    char c;
    size_t at;
    walker.next(c, at);  // the opening bracket
    // Depths below count from the array: its elements' own brackets are level 1.
    int depth = 0;
    int deepest = 0;
    size_t elementStart = 1;
    const auto endElement = [&](size_t end, bool last) {
        const std::string_view element = trimmed(whole.substr(elementStart, end - elementStart));
        if (element.empty()) {
            // "[]" holds no element; any other empty place is a stray comma.
            if (!last || !result.elements.empty()) result.damaged = true;
        } else if (deepest > maxDepth) {
            result.damaged = true;
        } else {
            result.elements.push_back(element);
        }
        elementStart = end + 1;
        deepest = 0;
    };
    bool closed = false;
    while (!closed && walker.next(c, at)) {
        if (opens(c)) {
            if (++depth > deepest) deepest = depth;
        } else if (closes(c)) {
            if (depth-- == 0) {
                endElement(at, true);
                closed = true;
                if (!trimmed(whole.substr(at + 1)).empty()) result.damaged = true;
            }
        } else if (depth == 0) {
            endElement(at, false);
        }
    }
    if (!closed) {
        // A truncated list: what stands after the last comma is kept only if its brackets
        // closed; reading it tells whether it is whole.
        result.damaged = true;
        if (depth == 0) endElement(whole.size(), true);
    }
    return result;
}

}  // namespace engine
