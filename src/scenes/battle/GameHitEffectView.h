#pragma once

#include "engine/nodes/Layer.h"

namespace engine {
class Texture2D;
}

// The spark where a geta hits an enemy: three pictures, one per control step, then gone.
class GameHitEffectView : public engine::Layer {
  public:
    static constexpr int kSpriteTag = 1;

    ENGINE_CREATE_FUNC(GameHitEffectView)

    // The caller sets the content size first; the picture is centred on the view's position.
    void initView(engine::Texture2D* texture);
    void updateView(engine::Texture2D* texture);

    // The next picture to show.
    int frameNo = 0;

  protected:
    GameHitEffectView() = default;
};
