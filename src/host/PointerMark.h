#pragma once

#include "engine/base/Color4B.h"
#include "engine/base/Vec2.h"

namespace engine {
class Renderer;
}

// The mark the window draws over the game where a pointer that is not the mouse touches: a dark
// rim round a light dot, in design points.
class PointerMark {
  public:
    static constexpr float kRadius = 18;

    // `scale` grows the mark (a tap's ring spreading), `alpha` fades it (0 to 1).
    static void draw(engine::Renderer& renderer, const engine::Vec2& centre,
                     const engine::Color4B& dot, float scale = 1, float alpha = 1);
};
