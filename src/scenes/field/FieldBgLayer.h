#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Layer.h"

// The field's background picture, stretched over the layer.
class FieldBgLayer : public engine::Layer {
  public:
    static constexpr int kTagImage = 1;

    ENGINE_CREATE_FUNC(FieldBgLayer)

    // Shows the first picture; set the content size first. An empty list shows nothing.
    bool initView(const std::vector<std::string>& images);

  protected:
    FieldBgLayer() = default;
};
