#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Layer.h"

// The bonus scene's backdrop: the town, stretched over the layer.
class BonusBgLayer : public engine::Layer {
  public:
    ENGINE_CREATE_FUNC(BonusBgLayer)

    // The first picture fills the content size, which the caller sets first.
    void initView(const std::vector<std::string>& images);

  protected:
    BonusBgLayer() = default;
};
