#pragma once

#include "engine/nodes/Layer.h"

// The player's coin count in its frame.
class SyscoinPanelLayer : public engine::Layer {
  public:
    static constexpr int kFrameTag = 0;
    static constexpr int kCoinLabelTag = 1;
    static constexpr int kCoinMarkTag = 2;

    ENGINE_CREATE_FUNC(SyscoinPanelLayer)

    // Builds inside the content size, which the caller sets first; shows 0.
    void initView();
    // The plain decimal number, without separators.
    void setCoinNumber(int coins);
    void setCoinNumberWithAction(int coins) { setCoinNumber(coins); }

  protected:
    SyscoinPanelLayer() = default;
};
