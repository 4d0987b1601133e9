#pragma once

#include "engine/nodes/Layer.h"

// The invincibility badge over the player's figure; its glow pulses while it shows.
class GameMainCharaStateView : public engine::Layer {
  public:
    static constexpr int kIconTag = 1;
    static constexpr int kEffectTag = 3;

    ENGINE_CREATE_FUNC(GameMainCharaStateView)

    // The caller sets the content size first.
    void initView();
    // One control step of the glow.
    void action();

    int getEffectOpacity() const { return effectOpacity_; }

  protected:
    GameMainCharaStateView() = default;

  private:
    int effectOpacity_ = 0;
    int effectStep_ = 30;
};
