/*
 * Appends one Call per renderer call, in call order, while the corners of all polygons share one
 * array that a polygon's Call indexes by start and count. Both lists are cleared together, since
 * the indices only fit the points recorded with them.
 */
#include "engine/render/DrawCallRecorder.h"

namespace engine {

void DrawCallRecorder::clear() {
    calls_.clear();
    points_.clear();
}

void DrawCallRecorder::fillPolygon(const Vec2* points, int count, const Color4B& color) {
    Call call{Call::Kind::Polygon};
    call.color = color;
    // Read before the insert: after a triangle and a quad, the next polygon starts at 7.
    call.firstPoint = static_cast<int>(points_.size());
    call.pointCount = count;
    points_.insert(points_.end(), points, points + count);
    calls_.push_back(call);
}

void DrawCallRecorder::drawTexture(const Texture2D& texture, const Rect& source,
                                   const AffineTransform& quadToWorld, const Size& quadSize,
                                   const Color4B& tint, BlendMode blend) {
    Call call{Call::Kind::Texture};
    call.texture = &texture;
    call.source = source;
    call.quadToWorld = quadToWorld;
    call.quadSize = quadSize;
    call.color = tint;
    call.blend = blend;
    calls_.push_back(call);
}

void DrawCallRecorder::pushClipRect(const Rect& worldRect) {
    Call call{Call::Kind::PushClip};
    call.source = worldRect;
    calls_.push_back(call);
}

void DrawCallRecorder::popClipRect() {
    calls_.push_back(Call{Call::Kind::PopClip});
}

}  // namespace engine
