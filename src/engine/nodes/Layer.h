#pragma once

#include "engine/core/Node.h"

namespace engine {

// A full-screen container. Layers ignore their anchor for placement: position is the
// bottom-left corner.
class Layer : public Node {
  public:
    ENGINE_CREATE_FUNC(Layer)
    bool init() override;

  protected:
    Layer() = default;
};

}  // namespace engine
