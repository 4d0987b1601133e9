/*
 * Cuts text for the strings-table reader: split finds delimiters from left to right and passes
 * each piece through trim, so callers get pieces without surrounding quotes and white space.
 */
#include "util/TextCutting.h"

namespace {

const std::string kSplitTrimSet = " \t\v\r\n\"'";

}  // namespace

std::string trim(const std::string& text, const std::string& set) {
    const std::string::size_type first = text.find_first_not_of(set);
    // Nothing but characters of the set: substr would throw if given npos as its start.
    if (first == std::string::npos) return "";
    const std::string::size_type last = text.find_last_not_of(set);
    return text.substr(first, last - first + 1);
}

std::vector<std::string> split(const std::string& text, const std::string& delimiter) {
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    std::string::size_type found;
    while ((found = text.find(delimiter, start)) != std::string::npos) {
        // In "a,,b" the second comma sits right at start, so it adds no piece and the result is a
        // and b.
        if (found > start) pieces.push_back(trim(text.substr(start, found - start), kSplitTrimSet));
        // Only the delimiter's first character is consumed.
        start = found + 1;
    }
    if (start < text.size()) pieces.push_back(trim(text.substr(start), kSplitTrimSet));
    return pieces;
}
