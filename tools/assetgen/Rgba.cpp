/*
 * Parses hex colours and blends two colours channel by channel, alpha included.
 */
#include "Rgba.h"

#include <stdexcept>

Rgba Rgba::hex(const std::string& text) {
    std::string digits = (!text.empty() && text[0] == '#') ? text.substr(1) : text;
    if (digits.size() != 6 && digits.size() != 8)
        throw std::invalid_argument("colour must be rrggbb or rrggbbaa: " + text);
    // Two digits scale to 0..1: "80" is 128, giving about 0.502.
    auto channel = [&](size_t at) { return std::stoi(digits.substr(at, 2), nullptr, 16) / 255.f; };
    return {channel(0), channel(2), channel(4), digits.size() == 8 ? channel(6) : 1.f};
}

Rgba Rgba::mix(const Rgba& other, float t) const {
    // t is not clamped, so values outside 0..1 run past the two colours.
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t,
            a + (other.a - a) * t};
}
