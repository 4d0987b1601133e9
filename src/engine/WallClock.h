#pragma once

#include <cstdint>

namespace engine {

// Seconds since the epoch. Real time by default; a headless run switches to a virtual clock
// that moves only with the frames it steps and with explicit jumps (time spent away).
class WallClock {
  public:
    static WallClock& getInstance();

    int64_t nowSeconds() const;
    double now() const;

    void useVirtual(double startSeconds);
    void useReal() { virtual_ = false; }
    bool isVirtual() const { return virtual_; }
    // Moves the virtual clock on; ignored on the real clock.
    void advance(double seconds);

  private:
    bool virtual_ = false;
    double virtualNow_ = 0;
};

}  // namespace engine
