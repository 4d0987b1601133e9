/*
 * Runs several actions on one target at the same time. Each update turns the shared progress into
 * seconds and gives each unfinished action its own share. finished_ marks those that have ended,
 * so that they are neither updated nor stopped again until the next start.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/base/FrameTime.h"

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> kept;
    float duration = 0;
    for (FiniteTimeAction* action : actions) {
        if (action == nullptr) continue;
        kept.push_back(action);
        duration = std::max(duration, action->getDuration());
    }
    return autoreleased(new Spawn(std::move(kept), duration));
}

// finished_ takes its size from actions_, not from the parameter just moved from; this relies on
// actions_ being declared first in the class.
Spawn::Spawn(std::vector<FiniteTimeAction*> actions, float duration)
    : ActionInterval(duration), actions_(std::move(actions)), finished_(actions_.size(), false) {
    for (FiniteTimeAction* action : actions_) action->retain();
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : actions_) action->release();
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (FiniteTimeAction* action : actions_) action->startWithTarget(target);
    std::fill(finished_.begin(), finished_.end(), false);
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i]) actions_[i]->stop();
    }
    ActionInterval::stop();
}

void Spawn::update(float progress) {
    const double now = static_cast<double>(progress) * getDuration();
    for (size_t i = 0; i < actions_.size(); ++i) {
        // A callback of another action may have stopped this spawn.
        if (finished_[i] || getTarget() == nullptr) continue;
        FiniteTimeAction* action = actions_[i];
        bool ends = progress >= 1 || FrameTime::reached(now, action->getDuration());
        // With durations 1 and 2 and progress 0.75, now is 1.5: the first action gets 1 and ends,
        // the second gets 0.75. A zero-length action counts as ended at once, which keeps it out
        // of the division.
        action->update(ends ? 1.0f : static_cast<float>(now / action->getDuration()));
        if (ends) {
            action->stop();
            finished_[i] = true;
        }
    }
}

}  // namespace engine
