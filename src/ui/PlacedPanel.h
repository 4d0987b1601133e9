#pragma once

#include "engine/base/Rect.h"

// Lays a panel into its rectangle of a scene's layout: anchored by its bottom-left corner at
// the rectangle's origin, sized to it, and scaled (the short screen shrinks some panels).
class PlacedPanel {
  public:
    template <class Panel>
    static Panel* place(Panel* panel, const engine::Rect& rect, float scale = 1) {
        panel->setAnchorPoint({0, 0});
        panel->setContentSize(rect.size);
        panel->setPosition(rect.origin);
        panel->setScale(scale);
        return panel;
    }
};
