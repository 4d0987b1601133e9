#pragma once

#include "engine/nodes/Layer.h"

class GameMainCharaStateView;

// The player's figure seen from behind at the bottom of the battle. While a yell lasts it
// glows and, when the yell makes him invincible, wears the badge and its sparkle.
class GameMainCharaView : public engine::Layer {
  public:
    static constexpr int kFigureTag = 1;
    static constexpr int kAuraTag = 2;
    static constexpr int kParticleTag = 3;
    static constexpr int kStateViewTag = 4;

    ENGINE_CREATE_FUNC(GameMainCharaView)

    // The caller sets the content size first.
    void initView();
    void updateStateView(bool shown);
    // One control step of a yell: the glow and the badge pulse while the badge shows.
    void action();
    void particleEffect();
    void removeParticle();

    bool isStateShownNow() const { return isStateShown_; }
    int getAuraOpacity() const { return auraOpacity_; }
    GameMainCharaStateView* getStateView() const;

  protected:
    GameMainCharaView() = default;

  private:
    bool isStateShown_ = false;
    int auraOpacity_ = 0;
    int auraStep_ = 30;
};
