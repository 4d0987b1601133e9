#pragma once

#include "engine/base/Vec2.h"
#include "engine/nodes/Layer.h"

namespace engine {
class Sprite;
}

// ざっぼ cheering at the lower right of the dust-throwing game: he rocks to and fro while the
// game runs and pulls a face when a piece goes into the wrong box. His lines go into speech
// bubbles above him.
class MainGameYellCharaView : public engine::Layer {
  public:
    static constexpr int kCharaTag = 2;
    static constexpr int kNormalFaceTag = 3;
    static constexpr int kNgFaceTag = 4;
    // Control steps between two swings, and the two leanings (degrees, clockwise).
    static constexpr int kStepsPerSwing = 7;
    static constexpr float kForwardLean = 20;
    static constexpr float kBackLean = -5;

    ENGINE_CREATE_FUNC(MainGameYellCharaView)

    // The content size is set first.
    void initView();
    // One control step of the rocking.
    void updateCharaView();
    void changeToNormalState();
    // The wrong-box face, standing upright until the next swing.
    void changeToNgState();

    // Where his speech bubbles start, in his parent's space.
    engine::Vec2 getCommentPoint() const;

    engine::Sprite* getChara() const;

  protected:
    MainGameYellCharaView() = default;

  private:
    void takeFaceOf(int holderTag);

    int swingCount = 0;
};
