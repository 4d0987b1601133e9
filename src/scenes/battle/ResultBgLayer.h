#pragma once

#include "engine/nodes/Layer.h"

// The bright backdrop of the battle's result.
class ResultBgLayer : public engine::Layer {
  public:
    static constexpr int kBackgroundTag = 0;

    ENGINE_CREATE_FUNC(ResultBgLayer)

    // The picture fills the content size, which the caller sets first.
    void initView();

  protected:
    ResultBgLayer() = default;
};
