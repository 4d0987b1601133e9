/*
 * Places the target at a start point plus a share of delta_, and moves that start point along with
 * shifts made by others.
 */
#include "engine/actions/MoveBy.h"

#include "engine/core/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return autoreleased(new MoveBy(duration, delta));
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float progress) {
    Node* target = getTarget();
    if (target == nullptr) return;
    // If something else moved the target by 5 since the last update, start_ moves by 5 too and the
    // shift survives.
    start_ += target->getPosition() - previous_;
    Vec2 position = progress >= 1 ? start_ + delta_ : start_ + delta_ * progress;
    target->setPosition(position);
    previous_ = position;
}

}  // namespace engine
