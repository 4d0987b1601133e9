#pragma once

#include <vector>

#include "engine/nodes/Layer.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

// A layer for code written against touch lists: each single touch that begins, moves or ends
// reaches the list handlers as a list of one. Cancelled touches are dropped.
class XTLayer : public engine::Layer {
  public:
    ENGINE_CREATE_FUNC(XTLayer)
    bool init() override;

    virtual void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);

  protected:
    XTLayer() = default;
};
