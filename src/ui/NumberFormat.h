#pragma once

#include <initializer_list>
#include <string>

// Fills the "%d" places of a text from the strings table with numbers, in order. The texts
// are written apart from the code, so a place the caller has no number for, or a
// conversion other than %d, must not read past the numbers given: an unmatched %d shows
// nothing, "%%" shows "%", anything else stays as written.
class NumberFormat {
  public:
    static std::string format(const std::string& text, std::initializer_list<int> numbers);
    // The same for the "%s" places of a text, filled with words (names of things).
    static std::string formatWords(const std::string& text,
                                   std::initializer_list<std::string> words);
    // The same for the "%.1f" places, each showing `tenths` ÷ 10 with one decimal: a clean
    // rate's points (tenths of a percent) as a percentage.
    static std::string formatTenths(const std::string& text, int tenths);
};
