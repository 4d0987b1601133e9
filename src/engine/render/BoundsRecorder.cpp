/*
 * Grows one axis-aligned box around the points that drawing reaches: a polygon's corners, or a
 * quad's four corners after its transform.
 */
#include "engine/render/BoundsRecorder.h"

#include <algorithm>

namespace engine {

Rect BoundsRecorder::getBounds() const {
    if (empty_) return Rect();
    return {low_, Size(high_.x - low_.x, high_.y - low_.y)};
}

void BoundsRecorder::include(const Vec2& p) {
    if (empty_) {
        // The first point seeds both corners, so no starting value can widen the box.
        low_ = high_ = p;
        empty_ = false;
        return;
    }
    low_ = {std::min(low_.x, p.x), std::min(low_.y, p.y)};
    high_ = {std::max(high_.x, p.x), std::max(high_.y, p.y)};
}

void BoundsRecorder::fillPolygon(const Vec2* points, int count, const Color4B&) {
    if (count < 3) return;
    for (int i = 0; i < count; ++i) include(points[i]);
}

void BoundsRecorder::drawTexture(const Texture2D&, const Rect&, const AffineTransform& quadToWorld,
                                 const Size& quadSize, const Color4B&, BlendMode) {
    // All four corners count, because under rotation or shear the extremes can fall on different
    // ones.
    include(quadToWorld.apply({0, 0}));
    include(quadToWorld.apply({quadSize.width, 0}));
    include(quadToWorld.apply({0, quadSize.height}));
    include(quadToWorld.apply({quadSize.width, quadSize.height}));
}

}  // namespace engine
