#include "host/ShortestNumberText.h"

#include <cstdio>
#include <cstdlib>

// The page's standard library has no floating-point to_chars: the fewest significant digits
// that read back to the same number, from printf's %g.
namespace {

template <typename Number>
std::string shortest(Number value, int mostDigits) {
    char text[64];
    for (int digits = 1; digits <= mostDigits; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (static_cast<Number>(std::strtod(text, nullptr)) == value) break;
    }
    return text;
}

}  // namespace

std::string ShortestNumberText::of(double value) {
    return shortest(value, 17);
}

std::string ShortestNumberText::of(float value) {
    return shortest(value, 9);
}
