#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// TrueType fonts by file and size, opened once. A file that no search path has falls back to
// the system's Japanese Gothic, so that text always shows.
class FontCache {
  public:
    static FontCache& getInstance();
    ~FontCache();

    // Nothing only when neither the file nor the fallback can be opened.
    TTF_Font* getFont(const std::string& fontFile, int pointSize);
    // Closes every font: only where nothing holds one any more.
    void clear();
    // The font files were replaced (fuller ones arrived): fonts are opened from the files again
    // from now on, while those opened so far stay open for the labels that hold them.
    void reopenFromNow();

    static const char* fallbackFontPath();

  private:
    FontCache() = default;

    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    // Fonts of files since replaced, still held by labels; closed with the cache.
    std::vector<TTF_Font*> retired_;
};

}  // namespace engine
