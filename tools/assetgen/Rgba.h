#pragma once

#include <cstdint>
#include <string>

// A colour with straight (not premultiplied) channels in 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;

    static Rgba hex(const std::string& text);  // "rrggbb" or "rrggbbaa", with or without '#'

    Rgba withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Rgba mix(const Rgba& other, float t) const;
    Rgba lighter(float amount) const { return mix({1, 1, 1, a}, amount); }
    Rgba darker(float amount) const { return mix({0, 0, 0, a}, amount); }
};
