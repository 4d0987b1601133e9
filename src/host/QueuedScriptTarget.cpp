/*
 * Records script commands as a queue of work and replays them in order on another target. Advances
 * and drags become counts of whole frames, with a drag's touches between them; play() spends its
 * frame budget on frames alone and does other work without charge. Once the played target has
 * ended, the next play() empties the queue.
 */
#include "host/QueuedScriptTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/WallClock.h"

QueuedScriptTarget::QueuedScriptTarget(ScriptTarget& played, FrameGate gate)
    : played_(played), gate_(std::move(gate)) {}

void QueuedScriptTarget::queueFrames(int64_t count) {
    // play() takes one off the count before comparing it with 0, so an entry of 0 would never be
    // used up.
    if (count <= 0) return;
    if (!queue_.empty() && queue_.back().kind == Kind::Frames) {
        queue_.back().frames += count;
        return;
    }
    queue_.push_back({Kind::Frames, count});
}

void QueuedScriptTarget::queueTouch(engine::TouchPhase phase, const engine::Vec2& point) {
    queue_.push_back({Kind::Touch, 0, phase, point});
}

void QueuedScriptTarget::advance(double seconds) {
    // Rounds to the nearest whole frame: 2.4 frames' worth queues 2, and less than half a frame
    // queues none.
    queueFrames(std::llround(seconds / engine::WallClock::kFrameSeconds));
}

void QueuedScriptTarget::touch(engine::TouchPhase phase, const engine::Vec2& point) {
    queueTouch(phase, point);
}

void QueuedScriptTarget::tap(const engine::Vec2& point) {
    queueTouch(engine::TouchPhase::Began, point);
    queueTouch(engine::TouchPhase::Ended, point);
}

void QueuedScriptTarget::drag(const engine::Vec2& from, const engine::Vec2& to, double seconds) {
    const int64_t frames =
        std::max<int64_t>(1, std::llround(seconds / engine::WallClock::kFrameSeconds));
    queueTouch(engine::TouchPhase::Began, from);
    for (int64_t i = 1; i <= frames; ++i) {
        queueFrames(1);
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        // Over 4 frames the moves land at 0.25, 0.5 and 0.75 of the way; the last takes `to`
        // itself, so float rounding cannot miss it.
        queueTouch(engine::TouchPhase::Moved, i == frames ? to : from + (to - from) * t);
    }
    queueTouch(engine::TouchPhase::Ended, to);
}

void QueuedScriptTarget::pressBack() {
    queue_.push_back({Kind::Back});
}

void QueuedScriptTarget::holdEnterKey(bool down) {
    queue_.push_back({Kind::EnterKey, 0, engine::TouchPhase::Began, {}, down ? 1.0 : 0.0});
}

void QueuedScriptTarget::scroll(const engine::Vec2& point, float notches) {
    queue_.push_back({Kind::Scroll, 0, engine::TouchPhase::Began, point, notches});
}

void QueuedScriptTarget::moveClock(double seconds) {
    queue_.push_back({Kind::Clock, 0, engine::TouchPhase::Began, {}, seconds});
}

void QueuedScriptTarget::enterBackground() {
    queue_.push_back({Kind::Background});
}

void QueuedScriptTarget::enterForeground() {
    queue_.push_back({Kind::Foreground});
}

int64_t QueuedScriptTarget::play(int64_t maxFrames) {
    int64_t run = 0;
    while (!queue_.empty() && !played_.hasEnded()) {
        Work& next = queue_.front();
        if (next.kind != Kind::Frames) {
            // Copied before it is popped, since `next` refers into the queue and dies with its
            // entry.
            const Work work = next;
            queue_.pop_front();
            playAtOnce(work);
            continue;
        }
        // Tested only for frames: touches and keys at the front still play when the budget is used
        // up, until the next frame is reached. The gate is not asked once the budget is spent.
        if (run >= maxFrames || !gate_()) break;
        played_.advance(engine::WallClock::kFrameSeconds);
        ++run;
        if (--next.frames == 0) queue_.pop_front();
    }
    // A game that ended leaves nothing to play.
    if (played_.hasEnded()) queue_.clear();
    return run;
}

void QueuedScriptTarget::playAtOnce(const Work& work) {
    switch (work.kind) {
        case Kind::Touch:
            played_.touch(work.phase, work.point);
            break;
        case Kind::Back:
            played_.pressBack();
            break;
        case Kind::EnterKey:
            played_.holdEnterKey(work.amount != 0);
            break;
        case Kind::Scroll:
            played_.scroll(work.point, static_cast<float>(work.amount));
            break;
        case Kind::Clock:
            played_.moveClock(work.amount);
            break;
        case Kind::Background:
            played_.enterBackground();
            break;
        case Kind::Foreground:
            played_.enterForeground();
            break;
        // play() handles frames itself, so none arrive here.
        case Kind::Frames:
            break;
    }
}
