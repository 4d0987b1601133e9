#pragma once

#include <string>

// The shortest text that reads back as exactly the number given ("0.1", "1e+30", "-3"), as a
// recording writes its numbers. One implementation a platform: the standard library's
// to_chars where it has it for floating point.
class ShortestNumberText {
  public:
    static std::string of(double value);
    static std::string of(float value);
};
