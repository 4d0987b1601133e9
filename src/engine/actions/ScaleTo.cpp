/*
 * Reads both scales at the start and leads each to its own end value. ScaleBy sets those end
 * values only after this start has run.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/core/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return autoreleased(new ScaleTo(duration, scaleX, scaleY));
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float progress) {
    if (Node* target = getTarget()) {
        // From 1 to 2 across and 1 to 3 upward, half progress gives 1.5 and 2.
        target->setScaleX(interpolate(startX_, endX_, progress));
        target->setScaleY(interpolate(startY_, endY_, progress));
    }
}

}  // namespace engine
