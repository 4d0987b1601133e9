#pragma once

#include <functional>
#include <utility>
#include <vector>

// A filled region described by its signed distance (negative inside) in drawing units, with a
// bounding box that limits the pixels a canvas has to visit.
struct Shape {
    using Point = std::pair<float, float>;

    float left = 0, top = 0, right = 0, bottom = 0;
    std::function<float(float, float)> distance;

    static Shape circle(float cx, float cy, float radius);
    static Shape ellipse(float cx, float cy, float rx, float ry);
    static Shape rect(float x, float y, float w, float h, float cornerRadius = 0);
    // A stroke from one point to another with round ends (arms, legs, skewers).
    static Shape capsule(float x0, float y0, float x1, float y1, float radius);
    static Shape polygon(std::vector<Point> points);
    // Points on a circle alternating between two radii: stars, sparks and bursts.
    static Shape star(float cx, float cy, float outer, float inner, int spikes, float turn = 0);

    Shape rotated(float degrees, float pivotX, float pivotY) const;
    Shape unite(const Shape& other) const;
    Shape subtract(const Shape& other) const;
    Shape intersect(const Shape& other) const;
};
