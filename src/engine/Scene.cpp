/*
 * Gives a scene the Director's visible size and a centred anchor that its position ignores.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace engine {

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance().getVisibleSize());
    return true;
}

}  // namespace engine
