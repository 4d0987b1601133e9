/*
 * Maps points and rectangles between 2D coordinate spaces. Transforms are combined with concat,
 * undone with inverted, and used through apply; these methods return new values and leave the
 * transform itself unchanged.
 */
#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // The defaults are the identity, which identity() relies on.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // (*this) applied after `inner`: result(p) == this->apply(inner.apply(p)).
    AffineTransform concat(const AffineTransform& inner) const {
        AffineTransform r;
        r.a = a * inner.a + c * inner.b;
        r.b = b * inner.a + d * inner.b;
        r.c = a * inner.c + c * inner.d;
        r.d = b * inner.c + d * inner.d;
        // The inner offset goes through the outer matrix before the outer offset is added: an
        // outer scale of 2 with tx 1 and an inner tx of 3 give 2 * 3 + 1 = 7.
        r.tx = a * inner.tx + c * inner.ty + tx;
        r.ty = b * inner.tx + d * inner.ty + ty;
        return r;
    }

    AffineTransform inverted() const {
        float det = a * d - b * c;
        // A transform that flattens the plane, such as a scale of 0, has no inverse; the identity
        // is returned instead of dividing by zero.
        if (det == 0) return identity();
        float inv = 1.0f / det;
        AffineTransform r;
        r.a = d * inv;
        r.b = -b * inv;
        r.c = -c * inv;
        r.d = a * inv;
        // Undoes the offset in the inverted matrix: for scale 2 and tx 6, det is 4 and this gives
        // -12 * 0.25 = -3, so x = 8 goes back to 0.5 * 8 - 3 = 1.
        r.tx = (c * ty - d * tx) * inv;
        r.ty = (b * tx - a * ty) * inv;
        return r;
    }

    // Bounding box of a rectangle after this transform.
    Rect applyToRect(const Rect& rect) const {
        Vec2 p1 = apply({rect.getMinX(), rect.getMinY()});
        Vec2 p2 = apply({rect.getMaxX(), rect.getMinY()});
        Vec2 p3 = apply({rect.getMinX(), rect.getMaxY()});
        Vec2 p4 = apply({rect.getMaxX(), rect.getMaxY()});
        // After a rotation any corner can be the outermost, so all four are compared. A quarter
        // turn (b = 1, c = -1, a = d = 0) takes a 2 by 1 rectangle at the origin to x -1..0, y
        // 0..2.
        float minX = std::min(std::min(p1.x, p2.x), std::min(p3.x, p4.x));
        float maxX = std::max(std::max(p1.x, p2.x), std::max(p3.x, p4.x));
        float minY = std::min(std::min(p1.y, p2.y), std::min(p3.y, p4.y));
        float maxY = std::max(std::max(p1.y, p2.y), std::max(p3.y, p4.y));
        return {minX, minY, maxX - minX, maxY - minY};
    }
};

}  // namespace engine
