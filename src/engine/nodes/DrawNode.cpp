/*
 * Turns each drawing call into one or more stored polygons, so circles, rectangles and outlines
 * all share one list and one way of being drawn. The points stay in node space; draw() transforms
 * them afresh each time, so moving the node needs no change to the shapes.
 */
#include "engine/nodes/DrawNode.h"

#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {

void DrawNode::addShape(std::vector<Vec2> points, const Color4F& color) {
    // Fewer than three points enclose no area, so a stored shape has at least three.
    if (points.size() < 3) return;
    shapes_.push_back({std::move(points), color.toColor4B()});
}

void DrawNode::drawPolygon(const std::vector<Vec2>& vertices, const Color4F& fill,
                           float borderWidth, const Color4F& border) {
    addShape(vertices, fill);
    if (borderWidth <= 0 || vertices.size() < 2) return;
    // Each edge becomes a band centred on it.
    float half = borderWidth / 2;
    for (size_t i = 0; i < vertices.size(); ++i) {
        Vec2 from = vertices[i];
        // The modulo joins the last corner to the first, closing the outline.
        Vec2 to = vertices[(i + 1) % vertices.size()];
        Vec2 along = to - from;
        float length = along.length();
        if (length <= 0) continue;
        // With a width of 2, the edge (0,0) to (10,0) gives the normal (0,1) and a band from y -1
        // to 1.
        Vec2 normal(-along.y / length * half, along.x / length * half);
        addShape({from + normal, to + normal, to - normal, from - normal}, border);
    }
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                               float scaleX, float scaleY, const Color4F& color) {
    if (segments < 3) return;
    std::vector<Vec2> points;
    points.reserve(segments);
    const float step = 2 * static_cast<float>(M_PI) / segments;
    for (unsigned int i = 0; i < segments; ++i) {
        float a = angle + step * i;
        points.emplace_back(center.x + radius * std::cos(a) * scaleX,
                            center.y + radius * std::sin(a) * scaleY);
    }
    addShape(std::move(points), color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    addShape({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, color);
}

Rect DrawNode::getShapesBounds() const {
    if (shapes_.empty()) return Rect();
    // Starts from a real point, not zero, which would stretch the bounds to the origin.
    Vec2 low = shapes_.front().points.front();
    Vec2 high = low;
    for (const Shape& shape : shapes_) {
        for (const Vec2& p : shape.points) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
    }
    return {low, Size(high.x - low.x, high.y - low.y)};
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    uint8_t opacity = getDisplayedOpacity();
    for (const Shape& shape : shapes_) {
        worldPoints_.clear();
        for (const Vec2& p : shape.points) worldPoints_.push_back(nodeToWorld.apply(p));
        Color4B color = shape.color;
        // Alpha 128 at opacity 128 gives 16384 / 255, cut to 64.
        color.a = static_cast<uint8_t>(color.a * opacity / 255);
        renderer.fillPolygon(worldPoints_.data(), static_cast<int>(worldPoints_.size()), color);
    }
}

}  // namespace engine
