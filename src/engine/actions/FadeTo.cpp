/*
 * Reads the target's opacity at the start and leads it to end_ as progress grows.
 */
#include "engine/actions/FadeTo.h"

#include <cmath>

#include "engine/core/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return autoreleased(new FadeTo(duration, opacity));
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float progress) {
    if (Node* target = getTarget()) {
        float opacity = interpolate(start_, end_, progress);
        // Rounds to the nearest step: halfway from 255 to 0 is 127.5 and sets 128, where a plain
        // cast would cut it to 127.
        target->setOpacity(static_cast<uint8_t>(std::lround(opacity)));
    }
}

}  // namespace engine
