/*
 * Describes each shape by a bounding box and a function giving the signed distance to its edge:
 * negative inside, zero on the edge, positive outside. The basic shapes compute that distance
 * directly, and star builds its points and leaves the rest to polygon. Combining shapes needs just
 * the minimum or maximum of two distances. The functions hold copies of what they use, so a result
 * outlives the shapes it was made from. y grows downwards.
 */
#include "Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

float length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

}  // namespace

Shape Shape::circle(float cx, float cy, float radius) {
    return {cx - radius, cy - radius, cx + radius, cy + radius,
            [=](float x, float y) { return length(x - cx, y - cy) - radius; }};
}

Shape Shape::ellipse(float cx, float cy, float rx, float ry) {
    // Distance estimate k0 (k0 - 1) / k1: exact on the axes, close enough elsewhere for edges
    // a pixel wide.
    return {cx - rx, cy - ry, cx + rx, cy + ry, [=](float x, float y) {
                float px = x - cx, py = y - cy;
                float k0 = length(px / rx, py / ry);
                float k1 = length(px / (rx * rx), py / (ry * ry));
                // At the centre k1 goes to zero and the division below would fail; the nearest
                // edge there is the smaller radius away.
                if (k1 < 1e-6f) return -std::min(rx, ry);
                // With rx = 30, a point 60 to the right has k0 = 2 and k1 = 60 / 900, which gives
                // 30, its true distance.
                return k0 * (k0 - 1.f) / k1;
            }};
}

Shape Shape::rect(float x, float y, float w, float h, float cornerRadius) {
    float hx = w / 2, hy = h / 2, cx = x + hx, cy = y + hy;
    // A corner cannot be rounder than half the shorter side: radius 24 on a rectangle 30 high
    // becomes 15.
    float r = std::min({cornerRadius, hx, hy});
    return {x, y, x + w, y + h, [=](float px, float py) {
                // Measures from an inner rectangle shrunk by r, then takes r off again. For a 100
                // by 40 rectangle with r = 10, a point 10 right of the edge at mid-height has qx =
                // 20 and qy = -10, giving 20 - 10 = 10; the centre gives -20.
                float qx = std::abs(px - cx) - hx + r, qy = std::abs(py - cy) - hy + r;
                return length(std::max(qx, 0.f), std::max(qy, 0.f)) +
                       std::min(std::max(qx, qy), 0.f) - r;
            }};
}

Shape Shape::capsule(float x0, float y0, float x1, float y1, float radius) {
    return {std::min(x0, x1) - radius, std::min(y0, y1) - radius, std::max(x0, x1) + radius,
            std::max(y0, y1) + radius, [=](float px, float py) {
                float ax = px - x0, ay = py - y0, bx = x1 - x0, by = y1 - y0;
                float lengthSquared = bx * bx + by * by;
                // t is the nearest place on the segment, 0 at the first end and 1 at the second.
                // Equal ends would divide by zero, so t stays 0 and the capsule becomes a circle.
                float t = lengthSquared > 0
                              ? std::clamp((ax * bx + ay * by) / lengthSquared, 0.f, 1.f)
                              : 0.f;
                return length(ax - bx * t, ay - by * t) - radius;
            }};
}

Shape Shape::polygon(std::vector<Point> points) {
    Shape shape;
    // The bounds start inside out so that the first point sets all four. They must be complete
    // before the points are moved into the function below.
    shape.left = shape.top = 1e9f;
    shape.right = shape.bottom = -1e9f;
    for (auto [x, y] : points) {
        shape.left = std::min(shape.left, x), shape.right = std::max(shape.right, x);
        shape.top = std::min(shape.top, y), shape.bottom = std::max(shape.bottom, y);
    }
    shape.distance = [points = std::move(points)](float px, float py) {
        // Nearest edge gives the distance, the even-odd crossing count the side.
        float best = 1e9f;
        bool inside = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            auto [xi, yi] = points[i];
            auto [xj, yj] = points[j];
            float ex = xj - xi, ey = yj - yi, wx = px - xi, wy = py - yi;
            float lengthSquared = ex * ex + ey * ey;
            float t =
                lengthSquared > 0 ? std::clamp((wx * ex + wy * ey) / lengthSquared, 0.f, 1.f) : 0.f;
            best = std::min(best, length(wx - ex * t, wy - ey * t));
            // Comparing with > on both ends counts a shared corner once, not twice. It also rules
            // out horizontal edges, so yj - yi is not zero in the division.
            if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi)
                inside = !inside;
        }
        return inside ? -best : best;
    };
    return shape;
}

Shape Shape::star(float cx, float cy, float outer, float inner, int spikes, float turn) {
    std::vector<Point> points;
    for (int i = 0; i < spikes * 2; ++i) {
        // Subtracting 90 degrees points the first spike up when turn is 0. Outer and inner points
        // alternate in equal steps: 4 spikes give 8 points, 45 degrees apart.
        float angle = (turn - 90.f) * std::numbers::pi_v<float> / 180.f +
                      i * std::numbers::pi_v<float> / spikes;
        float radius = i % 2 ? inner : outer;
        points.emplace_back(cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    return polygon(std::move(points));
}

Shape Shape::rotated(float degrees, float pivotX, float pivotY) const {
    float radians = degrees * std::numbers::pi_v<float> / 180.f;
    float c = std::cos(radians), s = std::sin(radians);
    // The rotated box is bounded by the circle around the pivot through the farthest corner.
    float reach = 0;
    for (float x : {left, right})
        for (float y : {top, bottom}) reach = std::max(reach, length(x - pivotX, y - pivotY));
    // A local copy, because using the member inside the function would capture this and fail once
    // the original shape is gone.
    auto inner = distance;
    return {pivotX - reach, pivotY - reach, pivotX + reach, pivotY + reach,
            [=](float px, float py) {
                float dx = px - pivotX, dy = py - pivotY;
                // Turns the sampled point back instead of turning the shape. At 90 degrees a point
                // right of the pivot reads what lay above it, so positive angles turn clockwise on
                // screen.
                return inner(pivotX + dx * c + dy * s, pivotY - dx * s + dy * c);
            }};
}

Shape Shape::unite(const Shape& other) const {
    auto a = distance, b = other.distance;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom),
            [=](float x, float y) { return std::min(a(x, y), b(x, y)); }};
}

Shape Shape::subtract(const Shape& other) const {
    auto a = distance, b = other.distance;
    // Cutting cannot enlarge a shape, so the first shape's box still holds. Negating the other
    // distance swaps its inside and outside.
    return {left, top, right, bottom,
            [=](float x, float y) { return std::max(a(x, y), -b(x, y)); }};
}

Shape Shape::intersect(const Shape& other) const {
    auto a = distance, b = other.distance;
    // The overlap of both boxes; if they do not meet, left exceeds right or top exceeds bottom.
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom),
            [=](float x, float y) { return std::max(a(x, y), b(x, y)); }};
}
