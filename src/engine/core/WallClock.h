#pragma once

#include <cstdint>

namespace engine {

// Seconds since the epoch. Real time by default; a headless run switches to a virtual clock
// that moves only with the frames it steps and with explicit jumps (time spent away).
class WallClock {
  public:
    // The frame rate of the virtual clock's frames.
    static constexpr int kFramesPerSecond = 60;
    static constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

    static WallClock& getInstance();

    int64_t nowSeconds() const;
    double now() const;

    void useVirtual(double startSeconds);
    void useReal() { virtual_ = false; }
    bool isVirtual() const { return virtual_; }
    // Moves the virtual clock on (back, when negative); ignored on the real clock.
    void advance(double seconds);
    // Moves the virtual clock on by one frame; frames are counted, so that sixty of them
    // make exactly one second.
    void advanceFrame();

  private:
    bool virtual_ = false;
    double virtualStart_ = 0;
    int64_t virtualFrames_ = 0;
};

}  // namespace engine
