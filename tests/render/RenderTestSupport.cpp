/*
 * Builds test pictures, draws nodes to memory and measures the resulting pixels. Counting and
 * comparing both read through pixelAt, so surfaces must hold 32-bit ARGB pixels and coordinates
 * count up from the bottom-left. Surfaces come back as SurfacePtr, which frees them.
 */
#include "render/RenderTestSupport.h"

#include <SDL_image.h>

namespace rendertest {

std::string writePng(const std::string& path, int w, int h, engine::Color4B color,
                     engine::Color4B top) {
    SurfacePtr surface = makeSurface(w, h, color, top);
    IMG_SavePNG(surface.get(), path.c_str());
    return path;
}

int countPixels(SDL_Surface* surface, int x0, int y0, int x1, int y1,
                const std::function<bool(engine::Color4B)>& pick) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        // The cells must lie inside the surface, as pixelAt does no clamping; an empty range
        // counts nothing.
        for (int x = x0; x < x1; ++x) count += pick(pixelAt(surface, x, y)) ? 1 : 0;
    }
    return count;
}

int differingColours(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return -1;
    int count = 0;
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            const engine::Color4B p = pixelAt(a, x, y);
            const engine::Color4B q = pixelAt(b, x, y);
            // The condition covers all three comparisons, so a pixel counts once however many
            // channels differ.
            count += p.r != q.r || p.g != q.g || p.b != q.b ? 1 : 0;
        }
    }
    return count;
}

int inkedPixels(SDL_Surface* surface, int x0, int y0, int x1, int y1) {
    return countPixels(surface, x0, y0, x1, y1, [](engine::Color4B c) { return c.a > 0; });
}

}  // namespace rendertest

#include "engine/core/Node.h"

namespace rendertest {

SurfacePtr drawOffscreen(engine::Node* node, int w, int h) {
    auto renderer = engine::SdlRenderer::createOffscreen(w, h);
    node->visit(*renderer, engine::AffineTransform::identity());
    // Read before the renderer is destroyed on return.
    return SurfacePtr(renderer->readPixels());
}

}  // namespace rendertest
