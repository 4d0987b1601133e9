/*
 * Plays a list of actions in order. Each update turns progress into seconds and walks the list
 * from the front, adding up durations to find where each action lies. The counters started_ and
 * finished_ remember how far the walk has got, so one update can end several actions and go on
 * into the next.
 */
#include "engine/actions/Sequence.h"

#include "engine/base/FrameTime.h"

namespace engine {

namespace {

std::vector<FiniteTimeAction*> withoutNulls(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> kept;
    for (FiniteTimeAction* action : actions) {
        if (action != nullptr) kept.push_back(action);
    }
    return kept;
}

float totalDuration(const std::vector<FiniteTimeAction*>& actions) {
    float total = 0;
    for (const FiniteTimeAction* action : actions) total += action->getDuration();
    return total;
}

}  // namespace

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> kept = withoutNulls(actions);
    float duration = totalDuration(kept);
    // The total is taken before this line moves the list away.
    return autoreleased(new Sequence(std::move(kept), duration));
}

Sequence::Sequence(std::vector<FiniteTimeAction*> actions, float duration)
    : ActionInterval(duration), actions_(std::move(actions)) {
    // Each entry holds its own reference, so an action listed twice is retained twice and released
    // twice.
    for (FiniteTimeAction* action : actions_) action->retain();
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : actions_) action->release();
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    started_ = 0;
    finished_ = 0;
}

void Sequence::stop() {
    // Actions start and end in order, so at most one is under way, and its index is finished_.
    if (started_ > finished_) actions_[finished_]->stop();
    ActionInterval::stop();
}

void Sequence::update(float progress) {
    // At full progress the rest of the list is run to its end whatever rounding did to the sums.
    const bool atEnd = progress >= 1;
    const double now = static_cast<double>(progress) * getDuration();
    double start = 0;
    for (size_t i = 0; i < actions_.size(); ++i) {
        FiniteTimeAction* action = actions_[i];
        double end = start + action->getDuration();
        if (i >= finished_) {
            if (!atEnd && !FrameTime::reached(now, start)) return;
            // A callback of an earlier action may have stopped this sequence.
            Node* target = getTarget();
            if (target == nullptr) return;
            if (i >= started_) {
                action->startWithTarget(target);
                started_ = i + 1;
            }
            bool ends = atEnd || FrameTime::reached(now, end);
            if (!ends) {
                // With durations 1 and 2 and progress 0.5, now is 1.5: the first action ends and
                // the second gets 0.5 / 2 = 0.25. A zero-length action has already ended above, so
                // this does not divide by zero.
                action->update(static_cast<float>((now - start) / action->getDuration()));
                return;
            }
            action->update(1);
            action->stop();
            finished_ = i + 1;
        }
        start = end;
    }
}

}  // namespace engine
