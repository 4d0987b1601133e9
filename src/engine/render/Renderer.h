#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/BlendMode.h"
#include "engine/base/Color4B.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

class Texture2D;

// Where nodes draw. Coordinates are world design points (origin bottom-left, y up); the
// renderer maps them onto its target by the view's fit.
class Renderer {
  public:
    virtual ~Renderer() = default;

    // A convex polygon in one colour.
    virtual void fillPolygon(const Vec2* points, int count, const Color4B& color) = 0;

    // A picture: `source` (texels, origin top-left) of `texture` spread over the rectangle
    // (0, 0)-(quadSize) of a space that `quadToWorld` places; the source's top row lands at
    // the rectangle's top. `tint` multiplies the texels' colour and alpha.
    virtual void drawTexture(const Texture2D& texture, const Rect& source,
                             const AffineTransform& quadToWorld, const Size& quadSize,
                             const Color4B& tint, BlendMode blend) = 0;

    // Restricts drawing to a world rectangle (within any clip already in force) until the
    // matching popClipRect.
    virtual void pushClipRect(const Rect& worldRect) = 0;
    virtual void popClipRect() = 0;

    // Target pixels per design point, so that text can be drawn sharp at the size it shows.
    virtual float getPixelsPerPoint() const { return 1; }
    // Where a world point lands on the target, in pixels from its top-left corner, so that a
    // picture made beforehand can fall on the target's pixel grid.
    virtual Vec2 toTargetPixels(const Vec2& world) const {
        return {world.x * getPixelsPerPoint(), -world.y * getPixelsPerPoint()};
    }
    // Drawn by a graphics card, where many large pictures cost little and scaled ones are
    // filtered (not drawn by the processor).
    virtual bool isAccelerated() const { return false; }
};

}  // namespace engine
