/*
 * Turns the target from the angle read at the start by delta_. Updates read delta_ afresh, so a
 * subclass can still set it after the start.
 */
#include "engine/actions/RotateBy.h"

#include "engine/core/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) {
    return autoreleased(new RotateBy(duration, degrees));
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float progress) {
    if (Node* target = getTarget())
        target->setRotation(interpolate(start_, start_ + delta_, progress));
}

}  // namespace engine
