/*
 * Sizes a scene to the director's visible area and centres its anchor point.
 */
#include "engine/core/Scene.h"

#include "engine/core/Director.h"

namespace engine {

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance().getVisibleSize());
    return true;
}

}  // namespace engine
