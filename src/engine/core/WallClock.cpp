/*
 * Reads either the system clock or a virtual time made of a start value plus counted frames.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <cmath>

namespace engine {

WallClock& WallClock::getInstance() {
    static WallClock clock;
    return clock;
}

double WallClock::now() const {
    // Dividing a whole count avoids the error that adding 1/60 repeatedly would build up: 90
    // frames give start + 1.5.
    if (virtual_) return virtualStart_ + static_cast<double>(virtualFrames_) / kFramesPerSecond;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

int64_t WallClock::nowSeconds() const {
    // Rounds down before the epoch too: -0.5 gives -1, where the cast alone would give 0.
    return static_cast<int64_t>(std::floor(now()));
}

void WallClock::useVirtual(double startSeconds) {
    virtual_ = true;
    virtualStart_ = startSeconds;
    virtualFrames_ = 0;
}

void WallClock::advance(double seconds) {
    if (virtual_) virtualStart_ += seconds;
}

void WallClock::advanceFrame() {
    if (virtual_) ++virtualFrames_;
}

}  // namespace engine
