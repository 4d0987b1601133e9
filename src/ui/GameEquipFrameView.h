#pragma once

#include <string>

#include "engine/nodes/Layer.h"

// The picture of an equipped weapon or protector in its frame.
class GameEquipFrameView : public engine::Layer {
  public:
    static constexpr int kFrameTag = 0;
    static constexpr int kClipTag = 1;

    ENGINE_CREATE_FUNC(GameEquipFrameView)

    // Builds inside the content size, which the caller sets first; empty to start.
    void initView();
    // Shows `image` (nothing shows for an empty name). `n` is not used.
    void updateItemIcon(const std::string& image, int n);

  protected:
    GameEquipFrameView() = default;
};
