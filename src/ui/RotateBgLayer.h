#pragma once

#include <string>

#include "engine/nodes/Layer.h"

// A picture that keeps turning clockwise about its centre: a whole turn (less a degree) every
// 2 s, or, for pictures that look the same upside down, half a turn that starts over.
class RotateBgLayer : public engine::Layer {
  public:
    static constexpr int kImageTag = 1;
    static constexpr float kTurnSeconds = 2;

    ENGINE_CREATE_FUNC(RotateBgLayer)

    // The picture is drawn at `size` around the centre of the layer's content size.
    void initView(const std::string& picture, const engine::Size& size, bool fullTurn);
    void startRotate();
    void stopRotate();

    bool isFullTurn() const { return isFullTurn_; }

  protected:
    RotateBgLayer() = default;

  private:
    void finishRotate();

    bool isFullTurn_ = false;
};
