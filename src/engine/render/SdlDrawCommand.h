#pragma once

#include <SDL.h>

#include <vector>

namespace engine {

// One drawing call worked out to the pixel, as SdlRenderer hands it to SDL: a picture copied
// upright or turned, triangles (a polygon, or a sheared picture), or the clip rectangle
// changing. Kept, a frame's commands can be handed to SDL again without the scene graph (the
// drawing benchmarks' floor).
struct SdlDrawCommand {
    enum class Kind { Copy, CopyTurned, Triangles, Clip };

    // SDL's calls for the command on `renderer`.
    void issue(SDL_Renderer* renderer) const;

    Kind kind = Kind::Copy;
    // Not owned; null for a plain polygon. Copies and triangles.
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    // Copies: the colour and alpha the texels are multiplied by.
    SDL_Color tint{255, 255, 255, 255};
    SDL_Rect source{};
    SDL_FRect target{};
    // CopyTurned: clockwise degrees about the target's centre.
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    // Triangles.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // Clip: the rectangle drawing keeps to, or none.
    bool clipped = false;
    SDL_Rect clip{};
};

}  // namespace engine
