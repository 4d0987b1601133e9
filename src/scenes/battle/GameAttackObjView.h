#pragma once

#include "engine/base/Vec2.h"
#include "engine/nodes/Layer.h"

namespace engine {
class Texture2D;
}

// A geta: the one waiting to be thrown (it bobs), or one in flight on the ring. Its flight
// figures are set by the battle when it is thrown and stepped once per control step.
class GameAttackObjView : public engine::Layer {
  public:
    static constexpr int kSpriteTag = 0;
    static constexpr int kImageReady = 0;
    static constexpr int kImageRising = 1;
    static constexpr int kImageFalling = 2;

    ENGINE_CREATE_FUNC(GameAttackObjView)

    // The caller sets the content size and `stepX` first; a sideways flick tilts the picture.
    void initView(engine::Texture2D* texture);
    void changeImage(engine::Texture2D* texture);
    // The ready geta's bobbing, over and over.
    void startInitAction();
    void afterInitAction() { startInitAction(); }
    void stopAction();

    engine::Vec2 basePosition;
    int worldX = 0;
    int stepX = 0;
    int progress = 0;
    int progressStep = 0;
    int riseStep = 0;
    int fallStep = 0;
    int imageStage = kImageReady;
    bool isFromLeft = false;
    int attackPoint = 0;

  protected:
    GameAttackObjView() = default;
};
