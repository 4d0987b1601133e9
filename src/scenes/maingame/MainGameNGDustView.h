#pragma once

#include "engine/nodes/Layer.h"

// The "wrong box" mark: shown where the piece went in, it rises a little and fades away.
class MainGameNGDustView : public engine::Layer {
  public:
    static constexpr int kMarkTag = 1;

    ENGINE_CREATE_FUNC(MainGameNGDustView)

    // The content size is set first.
    void initView();
    void appearAction();

  protected:
    MainGameNGDustView() = default;
};
