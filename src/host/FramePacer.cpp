/*
 * Spaces frames by moving a deadline on one interval per call and sleeping until it through the
 * replaceable sleeper.
 */
#include "host/FramePacer.h"

#include <algorithm>
#include <thread>

namespace {

constexpr int kUnknownRefreshRate = 60;

}  // namespace

FramePacer::FramePacer(Sleeper sleepUntil)
    : sleepUntil_(std::move(sleepUntil)), interval_(intervalFor(0, 0)) {}

FramePacer::Sleeper FramePacer::defaultSleeper() {
    return [](Clock::time_point until) { std::this_thread::sleep_until(until); };
}

void FramePacer::waitForNextFrame(Clock::time_point now) {
    nextFrame_ += interval_;
    // With a 10 ms interval and a deadline of 110, 115 keeps the schedule without sleeping, while
    // 121 starts anew from 121.
    if (nextFrame_ + interval_ < now) {
        nextFrame_ = now;
        return;
    }
    if (nextFrame_ > now) sleepUntil_(nextFrame_);
}

FramePacer::Clock::duration FramePacer::intervalFor(int refreshRate, double gameInterval) {
    const double refreshInterval = 1.0 / (refreshRate > 0 ? refreshRate : kUnknownRefreshRate);
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(std::max(refreshInterval, gameInterval)));
}
