#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Color4B.h"
#include "engine/render/SdlRenderer.h"

namespace rendertest {

// The font the tests draw with: the system's Japanese Gothic.
inline const char* kFont = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

// A fresh folder under the build tree for the files the running test writes (its own, as
// tests run side by side).
inline std::string scratchDir() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path dir = std::filesystem::path(MOFUTA_BINARY_DIR) / "test_scratch" /
                                (std::string(test->test_suite_name()) + "." + test->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string() + "/";
}

// The colour of the pixel cell (x, y) counted in design points from the bottom-left.
inline engine::Color4B pixelAt(SDL_Surface* surface, int x, int y) {
    int row = surface->h - 1 - y;
    auto* pixels = static_cast<const uint8_t*>(surface->pixels);
    uint32_t p = reinterpret_cast<const uint32_t*>(pixels + row * surface->pitch)[x];
    return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
            static_cast<uint8_t>(p >> 24)};
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A picture of one colour, optionally with its top half in a second colour.
inline SurfacePtr makeSurface(int w, int h, engine::Color4B color, engine::Color4B top) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    auto pack = [&](engine::Color4B c) { return SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a); };
    SDL_FillRect(s, nullptr, pack(color));
    SDL_Rect upper{0, 0, w, h / 2};
    SDL_FillRect(s, &upper, pack(top));
    return SurfacePtr(s);
}

// Writes such a picture as a PNG and answers its path.
std::string writePng(const std::string& path, int w, int h, engine::Color4B color,
                     engine::Color4B top);

// Counts the pixels inside the cells [x0, x1) × [y0, y1) for which `pick` holds.
int countPixels(SDL_Surface* surface, int x0, int y0, int x1, int y1,
                const std::function<bool(engine::Color4B)>& pick);
// The same for the pixels whose alpha is above zero.
int inkedPixels(SDL_Surface* surface, int x0, int y0, int x1, int y1);
// The pixels of two pictures of one size that differ in colour (alpha, which a screen does not
// show, aside); -1 when the sizes differ.
int differingColours(SDL_Surface* a, SDL_Surface* b);

}  // namespace rendertest

namespace engine {
class Node;
}

namespace rendertest {

// Draws `node` (placed in a w × h design area, one point per pixel) onto a clear target and
// answers the pixels.
SurfacePtr drawOffscreen(engine::Node* node, int w, int h);

}  // namespace rendertest
