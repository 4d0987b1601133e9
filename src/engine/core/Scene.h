#pragma once

#include "engine/core/Node.h"

namespace engine {

// The root of one screen. It covers the visible area and, like a layer, is placed by its
// bottom-left corner whatever its anchor.
class Scene : public Node {
  public:
    ENGINE_CREATE_FUNC(Scene)
    bool init() override;

  protected:
    Scene() = default;
};

}  // namespace engine
