/*
 * Gives painters typed access to their entry's settings, with the caller's default when a key is
 * absent. A number or colour that cannot be parsed throws instead of falling back.
 */
#include "PictureJob.h"

std::string PictureJob::setting(const std::string& key, const std::string& otherwise) const {
    auto found = entry.settings.find(key);
    return found == entry.settings.end() ? otherwise : found->second;
}

float PictureJob::number(const std::string& key, float otherwise) const {
    auto found = entry.settings.find(key);
    return found == entry.settings.end() ? otherwise : std::stof(found->second);
}

Rgba PictureJob::colour(const std::string& key, const Rgba& otherwise) const {
    auto found = entry.settings.find(key);
    return found == entry.settings.end() ? otherwise : Rgba::hex(found->second);
}

std::string PictureJob::words(const std::string& suffix) const {
    // Language "en" with suffix "2" reads the setting "en2"; with no language it reads "word2".
    std::string text = language.empty() ? setting("word" + suffix) : setting(language + suffix);
    // The manifest writes line breaks as "\n".
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
        text.replace(at, 2, "\n");
    return text;
}

uint32_t PictureJob::seed() const {
    uint32_t hash = 2166136261u;  // FNV-1a
    // Unsigned arithmetic wraps at 32 bits, so the result depends on the path alone.
    for (unsigned char c : entry.path) hash = (hash ^ c) * 16777619u;
    return hash;
}
