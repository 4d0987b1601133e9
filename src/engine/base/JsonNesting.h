#pragma once

#include <string_view>
#include <vector>

namespace engine {

// Outside JSON (server replies, stored texts) is measured before a recursive parser sees it:
// a few hundred kilobytes of brackets must not run the parser off the end of the stack.
// Brackets inside strings do not count; the text need not be valid JSON.
class JsonNesting {
  public:
    // Far deeper than anything the game or its server writes (four levels at most), far
    // shallower than what the stack holds.
    static constexpr int kMaxDepth = 32;

    // True when no array or object in `text` opens more than `maxDepth` levels deep.
    static bool isWithin(std::string_view text, int maxDepth = kMaxDepth);

    // The elements of the JSON array `text`, one text each (blanks around them removed), so
    // that each can be read on its own and a damaged one costs only itself.
    struct ArrayElements {
        // False when `text` does not open with '[': it is no array at all.
        bool isArray = false;
        std::vector<std::string_view> elements;
        // Elements left out (nested deeper than allowed, or empty between two commas), an
        // array that never closes, or text after its closing bracket.
        bool damaged = false;
    };
    // An element nested more than `maxDepth` levels below the array is left out.
    static ArrayElements splitArray(std::string_view text, int maxDepth = kMaxDepth);
};

}  // namespace engine
