#pragma once

#include <vector>

#include "engine/nodes/Layer.h"

class RareColleBgMoveObj;

// The rare collection's backdrop: a picture with small squares rising from the lower part of
// the screen, one more every nine control steps.
class RareColleBgLayer : public engine::Layer {
  public:
    static constexpr int kPictureTag = 65501;
    static constexpr int kPictureZ = -1;
    // The squares' z-order and tag count up to here and start again at 0.
    static constexpr int kLastObjNumber = 65500;
    // Steps between one new square and the next, less one.
    static constexpr int kStepsBetweenObjs = 8;

    ENGINE_CREATE_FUNC(RareColleBgLayer)

    // The picture fills the content size, which the caller sets first.
    void initView();
    // One control step: every square moves on, spent ones go, and a new one comes when due.
    void action();

    const std::vector<RareColleBgMoveObj*>& getMoveObjs() const { return moveObjs_; }

  protected:
    RareColleBgLayer() = default;

  private:
    void addMoveObj();

    // Children of the layer.
    std::vector<RareColleBgMoveObj*> moveObjs_;
    int createdCount_ = 0;
    int stepsToNextObj_ = 0;
};
