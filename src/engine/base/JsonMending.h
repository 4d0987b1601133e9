#pragma once

#include <string>

namespace engine {

// Mends the two small faults that make a JSON parser give up on a whole text although only
// one value is broken: a \u escape of half a surrogate pair becomes \ufffd (the replacement
// character) and a number too big for a double becomes 0. Readers try it once, after a
// parse has failed, so a good text costs nothing.
class JsonMending {
  public:
    // True when something was mended (then `text` has changed).
    static bool mend(std::string& text);
};

}  // namespace engine
