#pragma once

#include "engine/base/Size.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Scales scene nodes so that a drawing of a known natural size fills their content size.
class DuvNodeUtils {
  public:
    // Stretches: a drawing of natural size `size` then covers the node's content size.
    static void setScale(engine::Node* node, const engine::Size& size);
    // The same with the natural size of the sprite's texture: a sprite whose content size was
    // set to the wanted size then shows its whole picture at that size. No texture, no change.
    static void setScale(engine::Sprite* sprite);
    // One uniform scale, the smaller of the two, so the drawing fits without distortion.
    static void setScaleWithAspectFit(engine::Node* node, const engine::Size& size);
};
