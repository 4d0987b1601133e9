/*
 * Replays one stored command as SDL calls, with `kind` deciding which fields are read. SDL keeps
 * blend mode and colour modulation on the texture, so they are set again before each textured
 * draw.
 */
#include "engine/render/SdlDrawCommand.h"

namespace engine {

void SdlDrawCommand::issue(SDL_Renderer* renderer) const {
    switch (kind) {
        case Kind::Copy:
        case Kind::CopyTurned:
            SDL_SetTextureBlendMode(texture, blend);
            SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(texture, tint.a);
            if (kind == Kind::Copy && flip == SDL_FLIP_NONE) {
                SDL_RenderCopyF(renderer, texture, &source, &target);
            } else {
                // The null centre makes SDL turn the picture about the middle of `target`.
                SDL_RenderCopyExF(renderer, texture, &source, &target, angle, nullptr, flip);
            }
            return;
        case Kind::Triangles:
            if (texture != nullptr) {
                // The vertices carry the tint.
                SDL_SetTextureBlendMode(texture, blend);
                // Clears the tint an earlier copy may have left, which would otherwise multiply
                // the vertex colours.
                SDL_SetTextureColorMod(texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(texture, 255);
            }
            SDL_RenderGeometry(renderer, texture, vertices.data(),
                               static_cast<int>(vertices.size()), indices.data(),
                               static_cast<int>(indices.size()));
            return;
        case Kind::Clip:
            // A null rectangle switches clipping off.
            SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
            return;
    }
}

}  // namespace engine
