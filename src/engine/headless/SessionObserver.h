#pragma once

#include "engine/base/Vec2.h"
#include "engine/input/TouchPhase.h"

namespace engine {

// Told of everything that drives a run from outside, in the order it happens: each frame
// stepped, each touch, key and wheel turn given to the game, each move of the wall clock and
// each trip to the background. Whoever drives the frames (the headless runner, the desktop window)
// tells it; a session recorder writes it down so that the run can be replayed.
class SessionObserver {
  public:
    virtual ~SessionObserver() = default;

    virtual void onFrame() = 0;
    virtual void onTouch(TouchPhase phase, const Vec2& point) = 0;
    virtual void onBackKey() = 0;
    // The key that goes on, going down or coming up; only windows and scripts have one.
    virtual void onEnterKey(bool /*down*/) {}
    // The mouse wheel over a point; only the window and scripts have one.
    virtual void onScroll(const Vec2& /*point*/, float /*notches*/) {}
    virtual void onClockMoved(double seconds) = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

}  // namespace engine
