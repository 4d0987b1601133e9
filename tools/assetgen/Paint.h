#pragma once

#include <functional>

#include "Rgba.h"

// What fills a shape: a colour or a gradient, given in the same drawing units as the shape.
struct Paint {
    std::function<Rgba(float, float)> at;

    Paint(const Rgba& colour) : at([colour](float, float) { return colour; }) {}
    explicit Paint(std::function<Rgba(float, float)> function) : at(std::move(function)) {}

    static Paint linear(float x0, float y0, const Rgba& from, float x1, float y1, const Rgba& to);
    static Paint radial(float cx, float cy, float radius, const Rgba& centre, const Rgba& edge);
};
