#pragma once

#include <string>
#include <vector>

// The two cutting helpers of the strings-table reader.

// `text` without the leading and trailing characters found in `set`.
std::string trim(const std::string& text, const std::string& set);

// Cuts `text` at every `delimiter` and trims each piece of white space, double quotes and
// apostrophes. A delimiter at the very start of the remaining text yields no piece; a piece
// that trims to nothing is still kept, and an empty rest at the end is dropped.
std::vector<std::string> split(const std::string& text, const std::string& delimiter);
