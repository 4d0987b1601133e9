/*
 * Drives an inner action through update with its own elapsed time, and starts it again after each
 * full round. The inner action is retained for as long as this object lives, and is started and
 * stopped along with it.
 */
#include "engine/actions/RepeatForever.h"

#include <algorithm>

#include "engine/actions/FiniteTimeAction.h"
#include "engine/base/FrameTime.h"

namespace engine {

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    // The constructor retains the action at once, so null has to be turned away here.
    if (action == nullptr) return nullptr;
    return autoreleased(new RepeatForever(action));
}

RepeatForever::RepeatForever(FiniteTimeAction* action) : action_(action) {
    action_->retain();
}

RepeatForever::~RepeatForever() {
    action_->release();
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    action_->startWithTarget(target);
    elapsed_ = 0;
}

void RepeatForever::stop() {
    action_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    const double duration = action_->getDuration();
    if (duration <= 0) {
        // An instant action: once a frame.
        action_->update(1);
        if (getTarget() != nullptr) action_->startWithTarget(getTarget());
        return;
    }
    elapsed_ += dt;
    // One long frame can finish several rounds: with 0.5 s rounds and 1.2 s elapsed, two end here
    // and the third stands at 0.2 s, a progress of 0.4.
    while (FrameTime::reached(elapsed_, duration)) {
        action_->update(1);
        // A callback in the round may have stopped us.
        if (getTarget() == nullptr) return;
        // Keeps the remainder from going below zero should the sum count as reached while just
        // short of the duration.
        elapsed_ = std::max(0.0, elapsed_ - duration);
        action_->startWithTarget(getTarget());
    }
    action_->update(static_cast<float>(elapsed_ / duration));
}

}  // namespace engine
