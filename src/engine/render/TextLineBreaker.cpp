#include "engine/render/TextLineBreaker.h"

#include <SDL_ttf.h>

#include <string_view>
#include <utility>

namespace engine {

namespace {

// One UTF-8 character at `pos`, moving `pos` past it; a stray byte counts as a character.
char32_t decodeAt(const std::string& text, size_t& pos) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 1;
    // A sequence cut short by the end of the text is read as a single byte, which keeps byte(pos +
    // i) inside the string.
    if (pos + length > text.size()) length = 1;
    // The mask keeps the lead byte's payload bits. For E3 81 82 it leaves 3, and two rounds of six
    // more bits give 0x3042.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) c = (c << 6) | (byte(pos + i) & 0x3F);
    pos += length;
    return c;
}

size_t byteOffsetAfter(const std::string& text, int characters) {
    size_t pos = 0;
    for (int i = 0; i < characters && pos < text.size(); ++i) decodeAt(text, pos);
    return pos;
}

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

// Kana, kanji, full-width forms and the like: a line may break on either side of them.
bool isWide(char32_t c) {
    return c >= 0x2E80;
}

bool mayNotStartLine(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"、。，．・：；？！ー…」』）】〕〉》ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ,.!?:;)]}";
    return kClosing.find(c) != std::u32string_view::npos;
}

// The last byte offset in (0, limit] where the text may break, or 0 when there is none.
size_t lastBreakWithin(const std::string& text, size_t limit, bool anywhere) {
    size_t best = 0;
    size_t pos = 0;
    char32_t previous = decodeAt(text, pos);
    while (pos <= limit && pos < text.size()) {
        size_t boundary = pos;
        char32_t current = decodeAt(text, pos);
        bool allowed = anywhere || isSpace(previous) || isSpace(current) || isWide(previous) ||
                       isWide(current);
        // The last permitted boundary wins. In "ab cd" with limit 4, offsets 2 and 3 touch the
        // space and 4 lies inside a word, so the result is 3. The check on the next character
        // holds even when `anywhere` is set.
        if (allowed && !mayNotStartLine(current)) best = boundary;
        previous = current;
    }
    return best;
}

std::string withoutSpacesAtEnd(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
    return text;
}

std::string withoutSpacesAtStart(const std::string& text) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t next = pos;
        if (!isSpace(decodeAt(text, next))) break;
        pos = next;
    }
    return text.substr(pos);
}

// The characters of a line, not counting spaces and the closing marks that lean on the one
// before them: "ト！" is one character alone.
int characterCount(const std::string& text) {
    int count = 0;
    for (size_t pos = 0; pos < text.size();) {
        const char32_t c = decodeAt(text, pos);
        if (!isSpace(c) && !mayNotStartLine(c)) ++count;
    }
    return count;
}

// When the last line holds one character, the line above gives it its own last piece (a
// character, or a word in Latin text) where it may break there and the new last line fits.
// `above` is the text from the start of the line above to the paragraph's end, and `cut` the
// offset in it where the last line began.
void keepLastCharacterCompany(TTF_Font* font, const std::string& above, size_t cut, int maxWidth,
                              bool anywhere, std::vector<std::string>& lines) {
    for (size_t limit = cut; limit > 1;) {
        const size_t earlier = lastBreakWithin(above, limit - 1, anywhere);
        if (earlier == 0) return;
        std::string head = withoutSpacesAtEnd(above.substr(0, earlier));
        std::string tail = withoutSpacesAtStart(above.substr(earlier));
        if (head.empty()) return;
        if (characterCount(tail) >= 2) {
            int width = 0;
            TTF_SizeUTF8(font, tail.c_str(), &width, nullptr);
            if (width > maxWidth) return;
            lines[lines.size() - 2] = std::move(head);
            lines.back() = std::move(tail);
            return;
        }
        limit = earlier;
    }
}

void breakParagraph(TTF_Font* font, std::string rest, int maxWidth, bool anywhere,
                    std::vector<std::string>& lines) {
    const size_t first = lines.size();
    std::string above;
    size_t lastCut = 0;
    while (true) {
        int extent = 0;
        int count = 0;
        TTF_MeasureUTF8(font, rest.c_str(), maxWidth, &extent, &count);
        size_t fit = byteOffsetAfter(rest, count);
        if (fit >= rest.size()) {
            lines.push_back(rest);
            break;
        }
        // A character wider than the whole line still takes a line of its own.
        if (fit == 0) fit = byteOffsetAfter(rest, 1);
        size_t cut = lastBreakWithin(rest, fit, anywhere);
        if (cut == 0) cut = fit;
        lines.push_back(withoutSpacesAtEnd(rest.substr(0, cut)));
        above = std::move(rest);
        lastCut = cut;
        rest = withoutSpacesAtStart(above.substr(cut));
        if (rest.empty()) return;
    }
    if (lines.size() - first >= 2 && characterCount(lines.back()) == 1) {
        keepLastCharacterCompany(font, above, lastCut, maxWidth, anywhere, lines);
    }
}

}  // namespace

std::vector<std::string> TextLineBreaker::breakLines(TTF_Font* font, const std::string& text,
                                                     int maxWidth, bool breakWithoutSpaces) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? end : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        // An empty paragraph still gives an empty line, so blank lines keep their height and the
        // result has at least one entry.
        if (maxWidth <= 0 || font == nullptr || paragraph.empty()) {
            lines.push_back(paragraph);
        } else {
            breakParagraph(font, paragraph, maxWidth, breakWithoutSpaces, lines);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace engine
