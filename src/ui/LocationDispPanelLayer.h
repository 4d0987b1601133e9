#pragma once

#include <string>

#include "engine/nodes/Layer.h"

// A framed line of text telling where the player is.
class LocationDispPanelLayer : public engine::Layer {
  public:
    static constexpr int kFrameTag = 0;
    static constexpr int kLocationLabelTag = 1;

    ENGINE_CREATE_FUNC(LocationDispPanelLayer)

    // Builds inside the content size, which the caller sets first.
    void initView();
    void setLocationText(const std::string& text);

  protected:
    LocationDispPanelLayer() = default;
};
