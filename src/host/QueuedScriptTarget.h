#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "engine/base/Vec2.h"
#include "engine/input/TouchPhase.h"
#include "host/ScriptTarget.h"

// A script's commands kept in order and played later, a few frames at a time, on another
// target that does each at once: a page cannot run a long wait in one go, since nothing else
// happens on its main thread meanwhile. Frames, touches, keys and trips to the background come
// out exactly as the other target would have had them straight from the script (a drag is
// the same frames and moves as the headless runner's), so both end in the same game.
class QueuedScriptTarget : public ScriptTarget {
  public:
    // Answers whether the next frame may run now (a page waits for its transfers in flight,
    // as a headless frame does).
    using FrameGate = std::function<bool()>;

    // `played` is not owned and must outlive this target; its advance() is given one frame at
    // a time.
    QueuedScriptTarget(ScriptTarget& played, FrameGate gate);

    void advance(double seconds) override;
    void touch(engine::TouchPhase phase, const engine::Vec2& point) override;
    void tap(const engine::Vec2& point) override;
    void drag(const engine::Vec2& from, const engine::Vec2& to, double seconds) override;
    void pressBack() override;
    void holdEnterKey(bool down) override;
    void scroll(const engine::Vec2& point, float notches) override;
    void moveClock(double seconds) override;
    void enterBackground() override;
    void enterForeground() override;
    bool isInBackground() const override { return played_.isInBackground(); }
    bool hasEnded() const override { return played_.hasEnded(); }
    bool isBusy() const override { return !queue_.empty(); }

    // Plays what waits, in order, until `maxFrames` frames have run, the gate closes before a
    // frame, the game ends or nothing is left; answers the frames run.
    int64_t play(int64_t maxFrames);

  private:
    enum class Kind { Frames, Touch, Back, EnterKey, Scroll, Clock, Background, Foreground };
    struct Work {
        Kind kind;
        int64_t frames = 0;
        engine::TouchPhase phase = engine::TouchPhase::Began;
        engine::Vec2 point;
        // The wheel's notches, the clock's seconds, or 1 for a key going down.
        double amount = 0;
    };

    void queueFrames(int64_t count);
    void queueTouch(engine::TouchPhase phase, const engine::Vec2& point);
    // Does one piece of work other than frames.
    void playAtOnce(const Work& work);

    ScriptTarget& played_;
    FrameGate gate_;
    std::deque<Work> queue_;
};
