/*
 * Works out a turn at the start and lets RotateBy carry it out. The base start must come first,
 * since it reads the angle the turn is measured from.
 */
#include "engine/actions/RotateTo.h"

#include <cmath>

#include "engine/core/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
    return autoreleased(new RotateTo(duration, degrees));
}

void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    // The turn into (-180, 180]: from 350 to 10 is +20, not -340.
    float turn = std::fmod(end_ - getStartAngle(), 360.0f);
    // The remainder lies between -360 and 360, so one correction is enough: from 10 to 350 is 340,
    // which becomes -20.
    if (turn > 180) turn -= 360;
    if (turn <= -180) turn += 360;
    setDelta(turn);
}

void RotateTo::update(float progress) {
    if (progress < 1) {
        RotateBy::update(progress);
    } else if (Node* target = getTarget()) {
        target->setRotation(end_);
    }
}

}  // namespace engine
