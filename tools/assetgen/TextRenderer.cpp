/*
 * Draws and measures text through SDL_ttf, opening a face the first time a size, outline and
 * weight are asked for and reusing it afterwards. The renderer owns the faces until it is
 * destroyed.
 */
#include "TextRenderer.h"

#include <stdexcept>
#include <tuple>

TextRenderer::TextRenderer(std::string fontPath) : fontPath(std::move(fontPath)) {
    // Initialises the library only if nothing else has, so several renderers can exist.
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
}

TextRenderer::~TextRenderer() {
    for (auto& [key, face] : fonts) TTF_CloseFont(face);
}

TTF_Font* TextRenderer::font(int size, int outline, bool bold) {
    auto key = std::make_tuple(size, outline, bold);
    if (auto found = fonts.find(key); found != fonts.end()) return found->second;
    TTF_Font* face = TTF_OpenFont(fontPath.c_str(), size);
    if (!face) throw std::runtime_error("cannot open font " + fontPath + ": " + TTF_GetError());
    TTF_SetFontOutline(face, outline);
    TTF_SetFontStyle(face, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    fonts[key] = face;
    return face;
}

SDL_Surface* TextRenderer::render(const std::string& text, int size, int outline, bool bold) {
    if (text.empty()) return nullptr;
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font(size, outline, bold), text.c_str(), {255, 255, 255, 255});
    if (!rendered) return nullptr;
    // Gives callers one known layout, bytes in R, G, B, A order, whatever format SDL_ttf produced.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    return converted;
}

std::pair<int, int> TextRenderer::measure(const std::string& text, int size, bool bold) {
    int w = 0, h = 0;
    // Measured with outline 0, so a caller that draws an outline must allow for its width itself.
    if (!text.empty()) TTF_SizeUTF8(font(size, 0, bold), text.c_str(), &w, &h);
    return {w, h};
}
