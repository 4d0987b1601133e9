#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// A renderer that draws nothing and remembers the world rectangle that the drawing would
// cover (clipping nodes measure their stencils with it).
class BoundsRecorder : public Renderer {
  public:
    Rect getBounds() const;

    void fillPolygon(const Vec2* points, int count, const Color4B& color) override;
    void drawTexture(const Texture2D& texture, const Rect& source,
                     const AffineTransform& quadToWorld, const Size& quadSize, const Color4B& tint,
                     BlendMode blend) override;
    void pushClipRect(const Rect&) override {}
    void popClipRect() override {}

  private:
    void include(const Vec2& p);

    bool empty_ = true;
    Vec2 low_;
    Vec2 high_;
};

}  // namespace engine
