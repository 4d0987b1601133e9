/*
 * Draws the mark as two filled polygons sharing a centre, the dark rim first and the dot over it,
 * both faded by the same alpha.
 */
#include "host/PointerMark.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Renderer.h"

namespace {

constexpr int kCorners = 16;
constexpr float kDotShare = 0.6f;

std::vector<engine::Vec2> circle(const engine::Vec2& centre, float radius) {
    std::vector<engine::Vec2> points;
    for (int i = 0; i < kCorners; ++i) {
        // Corners are spaced evenly round the circle: with 16 of them, i = 4 is a quarter turn.
        double angle = 2 * M_PI * i / kCorners;
        points.push_back({centre.x + radius * static_cast<float>(std::cos(angle)),
                          centre.y + radius * static_cast<float>(std::sin(angle))});
    }
    return points;
}

engine::Color4B faded(engine::Color4B colour, float alpha) {
    // Clamping keeps the product within a byte: 200 at alpha 0.5 becomes 100, and at 1.5 stays
    // 200.
    colour.a = static_cast<uint8_t>(std::lround(colour.a * std::clamp(alpha, 0.0f, 1.0f)));
    return colour;
}

}  // namespace

void PointerMark::draw(engine::Renderer& renderer, const engine::Vec2& centre,
                       const engine::Color4B& dot, float scale, float alpha) {
    std::vector<engine::Vec2> rim = circle(centre, kRadius * scale);
    // At scale 1 the dot's radius is 10.8, leaving 7.2 of rim visible.
    std::vector<engine::Vec2> inner = circle(centre, kRadius * scale * kDotShare);
    renderer.fillPolygon(rim.data(), static_cast<int>(rim.size()),
                         faded(engine::Color4B(40, 40, 40, 200), alpha));
    renderer.fillPolygon(inner.data(), static_cast<int>(inner.size()), faded(dot, alpha));
}
