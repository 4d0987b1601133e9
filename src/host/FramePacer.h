#pragma once

#include <chrono>
#include <functional>

// Keeps the window's frames at least one interval apart, whatever the display does: a
// present that waits for the refresh leaves little or nothing to wait, one that returns at
// once (software drawing, a virtual display) is held back here. Deadlines follow one another
// by whole intervals, so the rate holds on average; a loop that fell behind by more than an
// interval starts a new schedule instead of rushing frames to catch up.
class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;
    // Sleeps until the given time.
    using Sleeper = std::function<void(Clock::time_point)>;

    explicit FramePacer(Sleeper sleepUntil = defaultSleeper());

    // The shortest time between two frames.
    void setInterval(Clock::duration interval) { interval_ = interval; }
    Clock::duration getInterval() const { return interval_; }

    // Called when a frame has been shown, at `now`: waits until the next one is due.
    void waitForNextFrame(Clock::time_point now);
    // Starts a new schedule at `now` (after a pause such as the background).
    void restart(Clock::time_point now) { nextFrame_ = now; }

    // The interval for a display of `refreshRate` frames a second (unknown at 0 or less: 60)
    // and a game that wants at most one frame per `gameInterval` seconds.
    static Clock::duration intervalFor(int refreshRate, double gameInterval);

  private:
    static Sleeper defaultSleeper();

    Sleeper sleepUntil_;
    Clock::duration interval_;
    Clock::time_point nextFrame_{};
};
