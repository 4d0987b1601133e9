/*
 * Formats each number in its own type: 0.1f gives "0.1", where widening it to double first would
 * give "0.10000000149011612".
 */
#include "host/ShortestNumberText.h"

#include <charconv>

namespace {

template <typename Number>
std::string shortest(Number value) {
    char text[64];
    // to_chars writes no terminating zero, so `end` bounds the text.
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

}  // namespace

std::string ShortestNumberText::of(double value) {
    return shortest(value);
}

std::string ShortestNumberText::of(float value) {
    return shortest(value);
}
