#pragma once

#include "engine/Color4B.h"
#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace engine {

// Where nodes draw. Coordinates are world design points (origin bottom-left, y up); the
// renderer maps them onto its target by the view's fit.
class Renderer {
  public:
    virtual ~Renderer() = default;

    virtual void fillPolygon(const Vec2* points, int count, const Color4B& color) = 0;
};

}  // namespace engine
