#include "host/DeviceHeading.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
// A frame longer than this (the page was hidden, the tab slept) counts as this long.
constexpr double kLongestStepSeconds = 1.0;

// `radians` brought into (-pi, pi].
double shortestTurn(double radians) {
    double turn = std::fmod(radians, kFullTurn);
    if (turn > std::numbers::pi) turn -= kFullTurn;
    if (turn <= -std::numbers::pi) turn += kFullTurn;
    return turn;
}

}  // namespace

bool DeviceHeading::read(double compassDegrees, double alphaDegrees, bool absolute) {
    Source source = Source::None;
    double radians = 0;
    if (std::isfinite(compassDegrees)) {
        source = Source::Compass;
        // Clockwise from north; the game's heading rises turning left.
        radians = -compassDegrees * std::numbers::pi / 180;
    } else if (std::isfinite(alphaDegrees)) {
        source = absolute ? Source::AbsoluteAlpha : Source::RelativeAlpha;
        radians = alphaDegrees * std::numbers::pi / 180;
    }
    if (source == Source::None || source < source_) return false;
    const bool first = source != source_;
    source_ = source;
    if (first) {
        // A new kind of reading starts the heading where it says, with no turn to it.
        target_ = std::fmod(radians, kFullTurn);
        if (target_ < 0) target_ += kFullTurn;
        smoothed_ = target_;
        return true;
    }
    target_ += shortestTurn(radians - target_);
    return true;
}

void DeviceHeading::step(double seconds) {
    if (!hasReading()) return;
    const double dt = std::clamp(std::isfinite(seconds) ? seconds : 0.0, 0.0, kLongestStepSeconds);
    const double kept = std::pow(1 - kShareClosedPerSmoothingTime, dt / kSmoothingSeconds);
    smoothed_ = target_ + (smoothed_ - target_) * kept;
    const double turns = std::floor(smoothed_ / kFullTurn);
    smoothed_ -= turns * kFullTurn;
    target_ -= turns * kFullTurn;
}

float DeviceHeading::heading() const {
    const float heading = static_cast<float>(smoothed_);
    // Just under a whole turn may round to 2pi in single precision.
    return heading >= static_cast<float>(kFullTurn) ? 0.0f : heading;
}
