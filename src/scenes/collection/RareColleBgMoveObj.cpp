/*
 * Animates one backdrop square, step by step, until its life is used up.
 */
#include "scenes/collection/RareColleBgMoveObj.h"

#include <algorithm>

RareColleBgMoveObj* RareColleBgMoveObj::create(const engine::Color4B& colour, float rotationStep) {
    auto* obj = new RareColleBgMoveObj();
    obj->rotationStep_ = rotationStep;
    return engine::autoreleaseIfInitialised(obj, obj->initWithColor(colour, kSize, kSize));
}

bool RareColleBgMoveObj::action() {
    // From 250 the square makes 25 moves, rising 100 points in all, and the 26th call changes
    // nothing and answers false.
    if (life_ < 1) return false;
    setPositionY(getPositionY() + kRisePerStep);
    setScale(getScaleX() * kGrowthPerStep);
    setOpacity(static_cast<uint8_t>(std::clamp(life_, 0, 255)));
    setRotation(getRotation() + rotationStep_);
    life_ -= kLifePerStep;
    return true;
}
