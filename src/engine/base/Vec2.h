/*
 * Component-wise arithmetic on a pair of floats; of the operators defined here, only += and -=
 * change their left operand.
 */
#pragma once

#include <cmath>

namespace engine {

// A point or offset in design points (origin bottom-left, y up).
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Compares exactly, without a tolerance: a position reached by adding rounded steps may differ
    // from the one written as a constant.
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    // The order of the points does not matter: (0, 0) and (3, 4) are 5 apart either way.
    float distance(const Vec2& o) const { return (*this - o).length(); }

    static constexpr Vec2 zero() { return {0, 0}; }
};

}  // namespace engine
