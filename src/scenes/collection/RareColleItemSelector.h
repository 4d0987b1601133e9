#pragma once

#include "engine/nodes/Layer.h"

// The highlight around the rare card last tapped; hidden until a card is tapped.
class RareColleItemSelector : public engine::Layer {
  public:
    static constexpr int kFrameTag = 1;
    // The highlight stands this far out of the cell on every side.
    static constexpr float kMargin = 2;

    ENGINE_CREATE_FUNC(RareColleItemSelector)

    // The frame fills the content size, which the caller sets first.
    void initView();

  protected:
    RareColleItemSelector() = default;
};
