/*
 * Holds colours as floats and converts them to and from bytes; values outside 0..1 are kept until
 * toColor4B clamps them.
 */
#pragma once

#include <algorithm>

#include "engine/base/Color4B.h"

namespace engine {

// A colour with alpha, 0..1 per channel.
struct Color4F {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color4F() = default;
    constexpr Color4F(float pr, float pg, float pb, float pa) : r(pr), g(pg), b(pb), a(pa) {}
    explicit constexpr Color4F(const Color4B& c)
        : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

    Color4B toColor4B() const {
        auto channel = [](float v) {
            // Clamping keeps the cast in range, and adding 0.5 rounds to the nearest byte: 0.5
            // gives 127.5 + 0.5 = 128.
            return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
        };
        return {channel(r), channel(g), channel(b), channel(a)};
    }
    constexpr bool operator==(const Color4F& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
};

}  // namespace engine
