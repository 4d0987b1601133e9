#pragma once

#include "engine/nodes/Layer.h"

// A rare card turning on its upright axis: it narrows to an edge, shows its other side and
// widens again, one step every 0.02 s, until it is stopped.
class RareColleCardView : public engine::Layer {
  public:
    static constexpr int kInnerTag = 1;
    static constexpr int kFaceTag = 2;
    static constexpr int kBackTag = 3;
    static constexpr float kStepSeconds = 0.02f;

    ENGINE_CREATE_FUNC(RareColleCardView)

    // The content size is set first.
    void initView();
    void startCardAction();
    void stopCardAction();
    void kurukuru();
    void kurukuruNext();

  protected:
    RareColleCardView() = default;

  private:
    bool isFaceShown = true;
    // 0 (full width) .. 10 (edge on), in steps of 2.
    int step = 0;
    bool isClosing = true;
};
