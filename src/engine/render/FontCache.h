#pragma once

#include <map>
#include <string>
#include <utility>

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
    void clear();

    static const char* fallbackFontPath();

  private:
    FontCache() = default;

    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace engine
