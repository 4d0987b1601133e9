#pragma once

#include <cstdint>
#include <limits>

// Arithmetic on numbers that come from a stored or received text: the result stops at the
// type's limit instead of overflowing (which C++ leaves undefined).
class SaturatingInt {
  public:
    template <class Int>
    static constexpr Int add(Int a, Int b) {
        Int sum;
        if (!__builtin_add_overflow(a, b, &sum)) return sum;
        return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
    }

    template <class Int>
    static constexpr Int subtract(Int a, Int b) {
        Int difference;
        if (!__builtin_sub_overflow(a, b, &difference)) return difference;
        return b < 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
    }

    template <class Int>
    static constexpr Int multiply(Int a, Int b) {
        Int product;
        if (!__builtin_mul_overflow(a, b, &product)) return product;
        return (a < 0) == (b < 0) ? std::numeric_limits<Int>::max()
                                  : std::numeric_limits<Int>::min();
    }

    // `value` converted to int, stopping at int's limits; NaN reads as 0.
    static int fromDouble(double value) {
        if (!(value == value)) return 0;
        if (value >= static_cast<double>(std::numeric_limits<int>::max()))
            return std::numeric_limits<int>::max();
        if (value <= static_cast<double>(std::numeric_limits<int>::min()))
            return std::numeric_limits<int>::min();
        return static_cast<int>(value);
    }
};
