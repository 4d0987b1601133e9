#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A renderer that draws nothing and writes down every call made to it, so that what a frame
// costs without its pixels can be measured and what it would draw can be looked at. clear()
// keeps the memory for the next frame.
class DrawCallRecorder : public Renderer {
  public:
    struct Call {
        enum class Kind { Polygon, Texture, PushClip, PopClip };
        Kind kind;
        // Texture: not owned.
        const Texture2D* texture = nullptr;
        Rect source;
        AffineTransform quadToWorld;
        Size quadSize;
        Color4B color;
        BlendMode blend = BlendMode::Alpha;
        // Polygon: its corners are points()[firstPoint, firstPoint + pointCount). PushClip:
        // the world rectangle in `source`.
        int firstPoint = 0;
        int pointCount = 0;
    };

    const std::vector<Call>& calls() const { return calls_; }
    const std::vector<Vec2>& points() const { return points_; }
    void clear();

    void fillPolygon(const Vec2* points, int count, const Color4B& color) override;
    void drawTexture(const Texture2D& texture, const Rect& source,
                     const AffineTransform& quadToWorld, const Size& quadSize, const Color4B& tint,
                     BlendMode blend) override;
    void pushClipRect(const Rect& worldRect) override;
    void popClipRect() override;

  private:
    std::vector<Call> calls_;
    std::vector<Vec2> points_;
};

}  // namespace engine
