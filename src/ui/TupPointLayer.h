#pragma once

#include "engine/base/Vec2.h"
#include "engine/nodes/Layer.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

// A marker that flashes where the finger was lifted. It hears every touch but keeps none
// from the layers below.
class TupPointLayer : public engine::Layer {
  public:
    static constexpr int kMarkerTag = 1;
    static constexpr float kMarkerSize = 64;

    ENGINE_CREATE_FUNC(TupPointLayer)

    void initView();
    // Shows the marker at `worldPoint`, grows it to twice its size in 0.2 s and hides it.
    void pointAction(const engine::Vec2& worldPoint);

  protected:
    TupPointLayer() = default;

  private:
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void finishPointAction();

    // The marker's scale at its natural size of kMarkerSize.
    float markerScaleX_ = 1;
    float markerScaleY_ = 1;
};
