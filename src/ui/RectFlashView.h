#pragma once

#include <string>

#include "engine/nodes/Layer.h"

namespace engine {
class Sprite;
}

// A rectangle that flashes over and over from blue to white, swelling as it fades to white.
class RectFlashView : public engine::Layer {
  public:
    ENGINE_CREATE_FUNC(RectFlashView)

    // `picture` is the flashing surface (a plain white picture, usually); starts hidden.
    void initView(const std::string& picture);
    // Shows the view with its rectangle covering it and starts the flashing.
    void appearAction();
    void disappearAction();

    engine::Sprite* getFlashSprite() const { return flashSprite_; }

  protected:
    RectFlashView() = default;

  private:
    void flushAction();
    void afterTreatment() { flushAction(); }

    engine::Sprite* flashSprite_ = nullptr;
    // The sprite's scale when it exactly covers the view.
    float coverScaleX_ = 1;
    float coverScaleY_ = 1;
};
