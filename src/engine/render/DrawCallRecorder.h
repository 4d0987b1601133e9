#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A renderer that draws nothing and writes down every call made to it, so that what a frame
// costs without its pixels can be measured, what it would draw can be looked at, and the
// calls handed on to another renderer later. clear() keeps the memory for the next frame.
class DrawCallRecorder : public Renderer {
  public:
    struct Call {
        enum class Kind { Polygon, Texture, PushClip, PopClip };
        Kind kind;
        // Texture: not owned, and its id and pixels' version when the call was made (a
        // texture freed and another made at the same address is not the same picture).
        const Texture2D* texture = nullptr;
        uint64_t textureId = 0;
        uint64_t textureVersion = 0;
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
    // The same calls with the same arguments, pictures and pixels.
    bool drawsTheSameAs(const DrawCallRecorder& other) const;
    // Hands every call written down to `target`, in the order they were made.
    void replay(Renderer& target) const;

    // What nodes are told of the target's pixels (text is laid out for them): the renderer's
    // the calls are meant for.
    void setPixelsPerPoint(float pixelsPerPoint) { pixelsPerPoint_ = pixelsPerPoint; }
    float getPixelsPerPoint() const override { return pixelsPerPoint_; }

    void fillPolygon(const Vec2* points, int count, const Color4B& color) override;
    void drawTexture(const Texture2D& texture, const Rect& source,
                     const AffineTransform& quadToWorld, const Size& quadSize, const Color4B& tint,
                     BlendMode blend) override;
    void pushClipRect(const Rect& worldRect) override;
    void popClipRect() override;

  private:
    std::vector<Call> calls_;
    std::vector<Vec2> points_;
    float pixelsPerPoint_ = 1;
};

}  // namespace engine
