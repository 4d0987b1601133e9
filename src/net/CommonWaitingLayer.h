#pragma once

#include "engine/base/Color4B.h"
#include "engine/nodes/LayerColor.h"

// A full-screen colour layer that, while shown, takes every touch so that nothing under it can
// be tapped while the game waits.
class CommonWaitingLayer : public engine::LayerColor {
  public:
    static CommonWaitingLayer* create(const engine::Color4B& colour, float width, float height);

    // Shows the layer and starts swallowing touches.
    void appearAction();
    // Hides the layer and lets touches through again.
    void disappearAction();

  protected:
    CommonWaitingLayer() = default;

  private:
    bool isSwallowing_ = false;
};
