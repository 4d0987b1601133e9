/*
 * Converts elapsed seconds into stamina percentages, stamina points and object counts with pure
 * arithmetic that keeps no state.
 */
#include "scenes/field/FieldIntervalRules.h"

#include <algorithm>

namespace {

constexpr int64_t kSecondsPerPercent = 10;
constexpr int kSecondsPerObjectStep = 10;
constexpr int kMostObjectsAsked = 10;

}  // namespace

int FieldIntervalRules::recoveryPercent(int64_t elapsedSeconds) {
    if (elapsedSeconds < 0) return 0;
    return static_cast<int>(std::min<int64_t>(elapsedSeconds / kSecondsPerPercent, INT32_MAX));
}

int FieldIntervalRules::recoveryAmount(int maxPoint, int percent) {
    // Single precision, truncated, as the stamina gauge has always counted.
    const float amount =
        static_cast<float>(maxPoint) * static_cast<float>(std::min(percent, 100)) / 100.0f;
    // A maximum of 130 at 25 percent gives 32.5 and so 32 points; a maximum of 50 at 1 percent
    // gives 0.5, which truncates to 0 and is raised to 1.
    return std::max(static_cast<int>(amount), 1);
}

int FieldIntervalRules::appearCount(int64_t elapsedSeconds, int objectCount) {
    int64_t count = elapsedSeconds / ((objectCount + 1) * kSecondsPerObjectStep);
    if (count > 1) {
        // The cap limits the divisor, not the answer. With 5 objects and 200 s, the first count is
        // 200 / 60 = 3, and the result is 200 / 30 = 6.
        const int64_t step = std::min<int64_t>(count, kMostObjectsAsked);
        count = elapsedSeconds / (step * kSecondsPerObjectStep);
    }
    return static_cast<int>(std::clamp<int64_t>(count, 0, INT32_MAX));
}
