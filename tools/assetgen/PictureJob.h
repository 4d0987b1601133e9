#pragma once

#include <cstdint>
#include <string>

#include "Canvas.h"
#include "ManifestEntry.h"

class TextRenderer;

// Everything a painter needs for one picture: the canvas, the font, the entry's settings and
// the language whose words go on it ("ja", "en", or "" for a picture without words).
struct PictureJob {
    Canvas& canvas;
    TextRenderer& fonts;
    const ManifestEntry& entry;
    std::string language;

    std::string setting(const std::string& key, const std::string& otherwise = "") const;
    float number(const std::string& key, float otherwise) const;
    Rgba colour(const std::string& key, const Rgba& otherwise) const;
    // The words of the picture in its language: "ja"/"en", or "ja2"/"en2" for suffix "2".
    std::string words(const std::string& suffix = "") const;
    // A number fixed by the picture's path, for variety that stays the same on every run.
    uint32_t seed() const;
};
