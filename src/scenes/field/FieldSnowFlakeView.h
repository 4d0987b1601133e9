#pragma once

#include <string>

#include "engine/nodes/Layer.h"

// One snow flake: it drifts down, wavering sideways, fading and shrinking for about three
// seconds of field control steps.
class FieldSnowFlakeView : public engine::Layer {
  public:
    static constexpr int kSpriteTag = 1;
    static constexpr int kLifeSteps = 30;

    ENGINE_CREATE_FUNC(FieldSnowFlakeView)

    // The caller sets the content size first.
    void initView(const std::string& path);
    // One control step; false when the flake's life is over and it is to be removed.
    bool action();

  protected:
    FieldSnowFlakeView() = default;

  private:
    int life = kLifeSteps;
    int opacityStep = 8;
};
