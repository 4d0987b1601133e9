#pragma once

#include "engine/nodes/LayerColor.h"

// A small square of the rare collection's backdrop: it rises, grows, turns and fades out.
class RareColleBgMoveObj : public engine::LayerColor {
  public:
    static constexpr float kSize = 10;
    static constexpr int kStartLife = 250;
    static constexpr int kLifePerStep = 10;
    static constexpr float kRisePerStep = 4;
    static constexpr float kGrowthPerStep = 1.1f;

    // `rotationStep`: degrees turned per step.
    static RareColleBgMoveObj* create(const engine::Color4B& colour, float rotationStep);

    // One control step; false once its life has run out (the caller removes it).
    bool action();
    int getLife() const { return life_; }

  protected:
    RareColleBgMoveObj() = default;

  private:
    int life_ = kStartLife;
    float rotationStep_ = 0;
};
