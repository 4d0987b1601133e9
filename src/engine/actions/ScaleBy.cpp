/*
 * Sets the end scale from the start scale, so ScaleTo's start must run first; scale 2 with factor
 * 1.5 ends at 3.
 */
#include "engine/actions/ScaleBy.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return autoreleased(new ScaleBy(duration, factorX, factorY));
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    setEndScale(getStartScaleX() * factorX_, getStartScaleY() * factorY_);
}

}  // namespace engine
