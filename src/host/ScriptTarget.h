#pragma once

#include "engine/base/Vec2.h"
#include "engine/input/TouchPhase.h"

// What a script's built-in commands drive: the game's frames, its touches and keys, its clock
// and its trips to the background. A headless run steps frames as fast as it can
// (`HeadlessScriptTarget`); the demo's window shows each one (`WindowScriptTarget`). Points
// are design points, origin at the bottom left; every frame is 1/60 s of the game's clock.
class ScriptTarget {
  public:
    virtual ~ScriptTarget() = default;

    // As many whole frames as come nearest to `seconds`.
    virtual void advance(double seconds) = 0;
    virtual void touch(engine::TouchPhase phase, const engine::Vec2& point) = 0;
    // Down and up at one point, with no frame between.
    virtual void tap(const engine::Vec2& point) = 0;
    // Down at `from`, one move a frame along the line, up at `to`.
    virtual void drag(const engine::Vec2& from, const engine::Vec2& to, double seconds) = 0;
    virtual void pressBack() = 0;
    // The key that goes on, held down (`down`) or let go.
    virtual void holdEnterKey(bool down) = 0;
    virtual void scroll(const engine::Vec2& point, float notches) = 0;
    // Moves the wall clock only: time spent away from the game.
    virtual void moveClock(double seconds) = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    virtual bool isInBackground() const = 0;
    // The game ended itself, or whoever watched it closed it: the script stops.
    virtual bool hasEnded() const = 0;
    // Work of the lines so far still waits to be done (a page's frames run one animation frame
    // at a time): the next line runs once it is done. A target that does each line's work at
    // once is never busy.
    virtual bool isBusy() const { return false; }
};
