/*
 * Builds gradients as functions from a point to a colour; beyond their range they hold the end
 * colour.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

Paint Paint::linear(float x0, float y0, const Rgba& from, float x1, float y1, const Rgba& to) {
    // The floor avoids a division by zero when both ends coincide.
    float dx = x1 - x0, dy = y1 - y0, lengthSquared = std::max(dx * dx + dy * dy, 1e-6f);
    return Paint([=](float x, float y) {
        return from.mix(to, std::clamp(((x - x0) * dx + (y - y0) * dy) / lengthSquared, 0.f, 1.f));
    });
}

Paint Paint::radial(float cx, float cy, float radius, const Rgba& centre, const Rgba& edge) {
    return Paint([=](float x, float y) {
        return centre.mix(edge, std::clamp(std::hypot(x - cx, y - cy) / radius, 0.f, 1.f));
    });
}
