#pragma once

#include "engine/nodes/Layer.h"

// The collection screen's backdrop.
class CollectionBgLayer : public engine::Layer {
  public:
    static constexpr int kPictureTag = 1;

    ENGINE_CREATE_FUNC(CollectionBgLayer)

    // The picture fills the content size, which the caller sets first.
    void initView();

  protected:
    CollectionBgLayer() = default;
};
