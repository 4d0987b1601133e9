/*
 * Sizes a new layer to the visible area as it is during init().
 */
#include "engine/nodes/Layer.h"

#include "engine/core/Director.h"

namespace engine {

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance().getVisibleSize());
    return true;
}

}  // namespace engine
