/*
 * Gives the time in seconds since the epoch, from the system clock or from a stored value that
 * useVirtual sets and advance moves.
 */
#include "engine/WallClock.h"

#include <chrono>
#include <cmath>

namespace engine {

WallClock& WallClock::getInstance() {
    static WallClock clock;
    return clock;
}

double WallClock::now() const {
    if (virtual_) return virtualNow_;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

int64_t WallClock::nowSeconds() const {
    // Rounds down below zero too: -0.5 gives -1, where a bare cast would give 0.
    return static_cast<int64_t>(std::floor(now()));
}

void WallClock::useVirtual(double startSeconds) {
    virtual_ = true;
    virtualNow_ = startSeconds;
}

void WallClock::advance(double seconds) {
    if (virtual_) virtualNow_ += seconds;
}

}  // namespace engine
