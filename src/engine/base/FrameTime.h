#pragma once

namespace engine {

// Frame times are sums of 1/60 s in floats: a moment counts as reached when the sum of frame
// times falls short of it by rounding alone.
struct FrameTime {
    static constexpr double kEpsilon = 1e-6;

    static bool reached(double elapsed, double moment) { return elapsed + kEpsilon >= moment; }
};

}  // namespace engine
