#pragma once

#include "engine/nodes/Layer.h"

namespace engine {
class Sprite;
}

// The frame around the selected shelf tile: it blinks every 0.4 s and a light sweeps down
// through it every 2.8 s, both restarted at every selection.
class ShopItemSelector : public engine::Layer {
  public:
    static constexpr int kClipTag = 1;
    static constexpr int kFrameTag = 2;
    static constexpr int kGlowTag = 3;

    ENGINE_CREATE_FUNC(ShopItemSelector)

    // The caller sets the content size (208 × 208) first.
    void initView();
    // Starts the light from the top of the frame.
    void flushAction();
    void afterFlushAction();
    void startColoringAction();
    void finishColoringAction();

    bool isFlushingNow() const { return isFlushing; }
    engine::Sprite* getLight() const;
    engine::Sprite* getGlow() const;

  protected:
    ShopItemSelector() = default;

  private:
    bool isFlushing = false;
};
