/*
 * Sums frame times and passes them to update as progress; each start resets the sum, so an action
 * can run again.
 */
#include "engine/actions/ActionInterval.h"

#include "engine/base/FrameTime.h"

namespace engine {

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    // A last step that overshoots still gives exactly 1; 0.25 s of 0.5 s gives 0.5.
    update(isDone() ? 1.0f : static_cast<float>(elapsed_ / getDuration()));
}

bool ActionInterval::isDone() const {
    return FrameTime::reached(elapsed_, getDuration());
}

}  // namespace engine
