/*
 * Leads the target in a straight line from the position read at the start to end_. Each update
 * writes both coordinates afresh, so a position set by others in between is overwritten.
 */
#include "engine/actions/MoveTo.h"

#include "engine/core/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return autoreleased(new MoveTo(duration, position));
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float progress) {
    if (Node* target = getTarget()) {
        target->setPosition(interpolate(start_.x, end_.x, progress),
                            interpolate(start_.y, end_.y, progress));
    }
}

}  // namespace engine
