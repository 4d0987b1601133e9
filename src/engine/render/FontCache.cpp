/*
 * Opens fonts on demand and hands out pointers that the cache keeps owning: getFont fills fonts_,
 * reopenFromNow moves its entries to retired_, and clear closes both groups.
 */
#include "engine/render/FontCache.h"

#include <SDL_ttf.h>

#include "engine/platform/FileUtils.h"

namespace engine {

FontCache& FontCache::getInstance() {
    static FontCache cache;
    return cache;
}

FontCache::~FontCache() {
    clear();
}

const char* FontCache::fallbackFontPath() {
    return "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
}

TTF_Font* FontCache::getFont(const std::string& fontFile, int pointSize) {
    // Clamped before the key is made, so sizes 0 and -3 share the entry of size 1.
    if (pointSize < 1) pointSize = 1;
    auto key = std::make_pair(fontFile, pointSize);
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) return nullptr;
    std::string path = FileUtils::getInstance().fullPathForFilename(fontFile);
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pointSize);
    if (font == nullptr) font = TTF_OpenFont(fallbackFontPath(), pointSize);
    // A fallback font is stored under the requested name, so the file is not looked for again
    // until the map is emptied. A failure is not stored, and the next call tries again.
    if (font != nullptr) fonts_.emplace(key, font);
    return font;
}

void FontCache::clear() {
    // Fonts closed after TTF_Quit would touch a freed library.
    if (TTF_WasInit() != 0) {
        for (auto& entry : fonts_) TTF_CloseFont(entry.second);
        for (TTF_Font* font : retired_) TTF_CloseFont(font);
    }
    fonts_.clear();
    retired_.clear();
}

void FontCache::reopenFromNow() {
    for (auto& entry : fonts_) retired_.push_back(entry.second);
    fonts_.clear();
}

}  // namespace engine
