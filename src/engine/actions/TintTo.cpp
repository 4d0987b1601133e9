/*
 * Blends the three colour channels separately, in a straight line from the colour found at the
 * start to the end colour.
 */
#include "engine/actions/TintTo.h"

#include <cmath>

#include "engine/core/Node.h"

namespace engine {

namespace {

uint8_t channel(uint8_t from, uint8_t to, float progress) {
    // Progress beyond 1 stays on the end value instead of overshooting it.
    if (progress >= 1) return to;
    // Rounds to the nearest step: from 0 to 255 at 0.5 is 127.5, which gives 128.
    return static_cast<uint8_t>(std::lround(from + (to - from) * progress));
}

}  // namespace

TintTo* TintTo::create(float duration, const Color3B& color) {
    return autoreleased(new TintTo(duration, color));
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float progress) {
    if (Node* target = getTarget()) {
        target->setColor({channel(start_.r, end_.r, progress), channel(start_.g, end_.g, progress),
                          channel(start_.b, end_.b, progress)});
    }
}

}  // namespace engine
