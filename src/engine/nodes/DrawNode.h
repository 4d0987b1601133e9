#pragma once

#include <vector>

#include "engine/base/Color4F.h"
#include "engine/core/Node.h"

namespace engine {

// Shapes drawn in the node's own space: filled polygons with an outline, filled circles and
// rectangles. Each call adds a shape; clear() removes them all. Also serves as the stencil
// of a clipping node.
class DrawNode : public Node {
  public:
    ENGINE_CREATE_FUNC(DrawNode)

    // A convex polygon filled with `fill`, outlined by a band of `borderWidth` points in
    // `border` (no outline when the width is 0).
    void drawPolygon(const std::vector<Vec2>& vertices, const Color4F& fill, float borderWidth,
                     const Color4F& border);
    // A circle (an ellipse when the scales differ) of `segments` sides; `angle` in radians
    // turns the first corner.
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                         float scaleX, float scaleY, const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                         const Color4F& color) {
        drawSolidCircle(center, radius, angle, segments, 1, 1, color);
    }
    // The rectangle between two opposite corners.
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void clear() { shapes_.clear(); }

    // The shapes' extent in the node's space (empty when there are none).
    Rect getShapesBounds() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    DrawNode() = default;

  private:
    struct Shape {
        std::vector<Vec2> points;
        Color4B color;
    };
    void addShape(std::vector<Vec2> points, const Color4F& color);

    std::vector<Shape> shapes_;
    std::vector<Vec2> worldPoints_;
};

}  // namespace engine
