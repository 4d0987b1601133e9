#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

// Renders UTF-8 text with the game's Japanese font, keeping one opened face per size and outline.
class TextRenderer {
  public:
    explicit TextRenderer(std::string fontPath);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // White glyphs on transparency; the caller owns the surface (nullptr for an empty text).
    SDL_Surface* render(const std::string& text, int size, int outline, bool bold);
    std::pair<int, int> measure(const std::string& text, int size, bool bold);

  private:
    TTF_Font* font(int size, int outline, bool bold);

    std::string fontPath;
    std::map<std::tuple<int, int, bool>, TTF_Font*> fonts;
};
