#pragma once

#include <string>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {
class Sprite;
}

// Pictures drawn at a wanted size whatever the size of their file. The sprite keeps its
// texture's content size and is scaled instead, so its bounding box is the wanted size and
// any anchor (middle, middle-bottom) stays where the layout puts it.
class StretchedSprite {
  public:
    // A sprite of `picture` drawn at `size`. A missing picture gives an empty sprite that
    // still covers `size`, so layouts and hit areas stay as planned.
    static engine::Sprite* create(const std::string& picture, const engine::Size& size);
    // The same, anchored by its bottom-left corner at `origin`: a frame or a background.
    static engine::Sprite* createAt(const std::string& picture, const engine::Size& size,
                                    const engine::Vec2& origin = engine::Vec2::zero());
    // Rescales `sprite` so that its current picture is drawn at `size`.
    static void stretch(engine::Sprite* sprite, const engine::Size& size);
    // A sprite of `picture` as large as fits into `box` without distortion, anchored by its
    // bottom-left corner at `origin` (a missing picture covers the box).
    static engine::Sprite* createFitted(const std::string& picture, const engine::Size& box,
                                        const engine::Vec2& origin);
};
