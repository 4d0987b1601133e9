#pragma once

#include <string>

#include "engine/Size.h"
#include "engine/Vec2.h"

namespace engine {
class Sprite;
}

// Pictures shown at a wanted size whatever their file's size: the sprite keeps its natural
// content size and is scaled, so anchors and bounding boxes stay true to the drawing.
class SizedSprite {
  public:
    // A missing picture gives an empty sprite of the wanted size.
    static engine::Sprite* create(const std::string& file, const engine::Size& size,
                                  const engine::Vec2& anchor);
    // Scales `sprite`, whatever picture it shows, so that it covers `size`.
    static void fit(engine::Sprite* sprite, const engine::Size& size);
};
