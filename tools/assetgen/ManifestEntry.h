#pragma once

#include <map>
#include <string>

// One line of the asset manifest: what to make, where it goes and with which settings.
struct ManifestEntry {
    enum class Kind { picture, sound, copy };

    Kind kind = Kind::picture;
    std::string path;           // asset path as the game names it ("enemy/police01.png")
    int width = 0, height = 0;  // pictures only
    std::string recipe;         // painter or sound recipe; for a copy, the source file
    std::map<std::string, std::string> settings;
    int line = 0;  // in the manifest, for error messages

    // Localised pictures carry words: one copy per language.
    bool localised() const { return settings.count("ja") > 0; }
    // Folder under the output root: "sd/cmn" unless the entry says otherwise.
    std::string folder() const;
};
