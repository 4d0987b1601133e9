#pragma once

#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Splits text into the lines a label shows: at every line feed, and where a line would grow
// wider than the width. Latin text breaks after spaces; Japanese (and other CJK) text may
// break between any two characters, except before closing punctuation and small kana.
// With breakWithoutSpaces every character boundary is a break point. A paragraph never ends
// on a line of one character where the line above can give it a piece of its own.
class TextLineBreaker {
  public:
    // maxWidth <= 0: only line feeds break.
    static std::vector<std::string> breakLines(TTF_Font* font, const std::string& text,
                                               int maxWidth, bool breakWithoutSpaces);
};

}  // namespace engine
