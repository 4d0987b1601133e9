/*
 * Turns shapes, paints and words given in drawing units into pixels, and writes them out as a PNG.
 * fill, stroke and fillAll give cover a coverage function; it samples pixel centres and passes the
 * results to blend, while text sends rendered glyphs straight to blend. They share the scale and
 * offsets, so useDesignWindow has to come before the drawing it is meant for. silhouette and fade
 * rework the pixels already there and leave later drawing alone.
 */
#include "Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "TextRenderer.h"

Canvas::Canvas(int width, int height)
    : pixelWidth(width),
      pixelHeight(height),
      pixels(static_cast<size_t>(width) * height * 4, 0.f) {}

// The smaller ratio keeps the whole window visible, and spare room is split between both sides.
// For a 112 by 112 picture and the window 22, 2, 56, 56 the scale is 2 and offsetX is -44, so unit
// 22 lands on pixel 0.
void Canvas::useDesignWindow(float left, float top, float windowWidth, float windowHeight) {
    scale = std::min(pixelWidth / windowWidth, pixelHeight / windowHeight);
    offsetX = (pixelWidth - windowWidth * scale) / 2 - left * scale;
    offsetY = (pixelHeight - windowHeight * scale) / 2 - top * scale;
}

// Source-over on premultiplied values. There is no bounds check, so callers must keep x and y
// inside the picture.
void Canvas::blend(int x, int y, const Rgba& colour, float coverage) {
    float alpha = colour.a * coverage;
    if (alpha <= 0) return;
    float* p = &pixels[(static_cast<size_t>(y) * pixelWidth + x) * 4];
    float keep = 1 - alpha;
    p[0] = colour.r * alpha + p[0] * keep;
    p[1] = colour.g * alpha + p[1] * keep;
    p[2] = colour.b * alpha + p[2] * keep;
    p[3] = alpha + p[3] * keep;
}

void Canvas::cover(float left, float top, float right, float bottom,
                   const std::function<float(float, float)>& coverage, const Paint& paint) {
    // The extra pixel on each side leaves room for the soft edge, and the clamping keeps blend in
    // range.
    int x0 = std::max(0, static_cast<int>(std::floor(left * scale + offsetX)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(top * scale + offsetY)) - 1);
    int x1 = std::min(pixelWidth - 1, static_cast<int>(std::ceil(right * scale + offsetX)) + 1);
    int y1 = std::min(pixelHeight - 1, static_cast<int>(std::ceil(bottom * scale + offsetY)) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float ux = (x + 0.5f - offsetX) / scale, uy = (y + 0.5f - offsetY) / scale;
            float amount = coverage(ux, uy);
            if (amount > 0) blend(x, y, paint.at(ux, uy), std::min(amount, 1.f));
        }
}

void Canvas::fill(const Shape& shape, const Paint& paint) {
    // Distances are negative inside; scaled to pixels they give a ramp one pixel wide: 0.5 on the
    // edge, 1 half a pixel inside, 0 half a pixel outside.
    float s = scale;
    cover(
        shape.left, shape.top, shape.right, shape.bottom,
        [&](float x, float y) { return 0.5f - shape.distance(x, y) * s; }, paint);
}

void Canvas::stroke(const Shape& shape, float width, const Paint& paint) {
    // The absolute distance centres the line on the shape's edge, half the width to either side.
    float s = scale, half = width / 2;
    cover(
        shape.left - half, shape.top - half, shape.right + half, shape.bottom + half,
        [&](float x, float y) { return 0.5f - (std::abs(shape.distance(x, y)) - half) * s; },
        paint);
}

void Canvas::fillAll(const Paint& paint) {
    // The picture's corners are turned back into units so that margins outside the design window
    // are painted too.
    cover(
        -offsetX / scale, -offsetY / scale, (pixelWidth - offsetX) / scale,
        (pixelHeight - offsetY) / scale, [](float, float) { return 1.f; }, paint);
}

void Canvas::text(TextRenderer& renderer, const std::string& words, const TextStyle& style) {
    std::vector<std::string> lines;
    std::stringstream stream(words);
    for (std::string line; std::getline(stream, line, '\n');) lines.push_back(line);
    if (lines.empty()) return;

    float boxWidth = style.boxWidth * scale, boxHeight = style.boxHeight * scale;
    int outline = static_cast<int>(std::lround(style.outlineWidth * scale));
    int size = std::max(6, static_cast<int>(style.size * scale));
    // Shrink until every line fits the box side by side with the outline.
    for (; size > 6; --size) {
        int widest = 0;
        for (auto& line : lines)
            widest = std::max(widest, renderer.measure(line, size, style.bold).first);
        float lineHeight = size * 1.2f;
        // The slack of 0.2 sizes forgives the last line's spacing: one line of size 30 needs 36
        // and passes in a box 32 high, as 32 + 6 is 38. At size 6 the shrinking stops, fit or not.
        if (widest + 2 * outline <= boxWidth &&
            lineHeight * lines.size() <= boxHeight + size * 0.2f)
            break;
    }
    float lineHeight = size * 1.2f;
    float centreX = style.centreX * scale + offsetX, centreY = style.centreY * scale + offsetY;
    float firstY = centreY - lineHeight * lines.size() / 2;

    // Takes the glyphs' alpha as coverage and the colour from the style. It also frees the
    // surface, so each render result can be stamped once.
    auto stamp = [&](SDL_Surface* surface, const Rgba& colour, float top) {
        if (!surface) return;
        int x0 = static_cast<int>(std::lround(centreX - surface->w / 2.f)),
            y0 = static_cast<int>(std::lround(top));
        SDL_LockSurface(surface);
        for (int y = 0; y < surface->h; ++y) {
            auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < surface->w; ++x) {
                int px = x0 + x, py = y0 + y;
                if (px >= 0 && py >= 0 && px < pixelWidth && py < pixelHeight)
                    blend(px, py, colour, row[x * 4 + 3] / 255.f);
            }
        }
        SDL_UnlockSurface(surface);
        SDL_FreeSurface(surface);
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        float top = firstY + i * lineHeight + (lineHeight - size * 1.15f) / 2;
        if (outline > 0 && style.outline.a > 0)
            stamp(renderer.render(lines[i], size, outline, style.bold), style.outline,
                  top - outline);
        stamp(renderer.render(lines[i], size, 0, style.bold), style.colour, top);
    }
}

void Canvas::silhouette(const Rgba& colour) {
    for (size_t i = 0; i < pixels.size(); i += 4) {
        float alpha = pixels[i + 3] * colour.a;
        pixels[i] = colour.r * alpha, pixels[i + 1] = colour.g * alpha,
        pixels[i + 2] = colour.b * alpha;
        pixels[i + 3] = alpha;
    }
}

void Canvas::fade(float opacity) {
    // Scaling all four channels keeps the pixels premultiplied, so the hue stays the same.
    for (float& channel : pixels) channel *= opacity;
}

bool Canvas::savePng(const std::string& path) const {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    SDL_LockSurface(surface);
    for (int y = 0; y < pixelHeight; ++y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < pixelWidth; ++x) {
            const float* p = &pixels[(static_cast<size_t>(y) * pixelWidth + x) * 4];
            float alpha = std::clamp(p[3], 0.f, 1.f);
            // PNG stores straight colour, so the premultiplication is undone here; a fully
            // transparent pixel becomes black instead of dividing by zero.
            auto channel = [&](float premultiplied) {
                float straight = alpha > 0 ? premultiplied / alpha : 0.f;
                return static_cast<Uint8>(std::lround(std::clamp(straight, 0.f, 1.f) * 255));
            };
            row[x * 4] = channel(p[0]), row[x * 4 + 1] = channel(p[1]),
                    row[x * 4 + 2] = channel(p[2]);
            row[x * 4 + 3] = static_cast<Uint8>(std::lround(alpha * 255));
        }
    }
    SDL_UnlockSurface(surface);
    bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}
