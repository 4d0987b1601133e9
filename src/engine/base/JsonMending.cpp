/*
 * Rewrites two things in JSON text: escapes of half a surrogate pair and numbers too large for a
 * double. mend walks the text once, tracking whether it is inside a string, and hands escapes and
 * numbers to helpers that copy them to the output and say how far to move on. Other bytes are
 * copied as they are; this is no check that the JSON is valid.
 */
#include "engine/base/JsonMending.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace engine {

namespace {

constexpr const char* kReplacementEscape = "\\ufffd";

std::optional<unsigned> hex4(const std::string& text, size_t at) {
    // Fewer than four characters left cannot be a full escape.
    if (at + 4 > text.size()) return std::nullopt;
    unsigned value = 0;
    for (size_t i = at; i < at + 4; ++i) {
        const char c = text[i];
        unsigned digit;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<unsigned>(c - 'A' + 10);
        } else {
            return std::nullopt;
        }
        value = value * 16 + digit;
    }
    return value;
}

bool isHighSurrogate(unsigned unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(unsigned unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

bool isNumberByte(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// Copies the escape at `pos` (a backslash inside a string) to `out`, an escape of half a
// surrogate pair as the replacement character. Answers how many bytes it took.
size_t copyEscape(const std::string& text, size_t pos, std::string& out, bool& mended) {
    if (pos + 1 >= text.size() || text[pos + 1] != 'u') {
        // Taking both bytes keeps an escaped quote from looking like the end of the string. When
        // the backslash is the last byte, only that one is copied and the returned 2 ends the
        // caller's loop.
        out.append(text, pos, 2);
        return 2;
    }
    const std::optional<unsigned> unit = hex4(text, pos + 2);
    if (!unit || !(isHighSurrogate(*unit) || isLowSurrogate(*unit))) {
        out.append(text, pos, 2);  // the hex digits follow as plain bytes
        return 2;
    }
    if (isHighSurrogate(*unit) && pos + 7 < text.size() && text[pos + 6] == '\\' &&
        text[pos + 7] == 'u') {
        const std::optional<unsigned> next = hex4(text, pos + 8);
        if (next && isLowSurrogate(*next)) {
            // A whole pair is two escapes of six bytes each and is copied unchanged.
            out.append(text, pos, 12);
            return 12;
        }
    }
    // Only this half is replaced; whatever follows is looked at on its own. A low half gets here
    // only when no high half came right before it, since a pair is taken whole above.
    out.append(kReplacementEscape);
    mended = true;
    return 6;
}

// Copies the number at `pos` to `out`, one beyond a double as 0. Answers its length.
size_t copyNumber(const std::string& text, size_t pos, std::string& out, bool& mended) {
    size_t end = pos;
    while (end < text.size() && isNumberByte(text[end])) ++end;
    const std::string number = text.substr(pos, end - pos);
    // strtod answers infinity on overflow, so 1e999 becomes 0, while numbers that fit keep their
    // exact spelling.
    if (std::isinf(std::strtod(number.c_str(), nullptr))) {
        out.push_back('0');
        mended = true;
    } else {
        out.append(number);
    }
    return end - pos;
}

}  // namespace

bool JsonMending::mend(std::string& text) {
    std::string out;
    // Replacements are no longer than what they replace, so this is room enough.
    out.reserve(text.size());
    bool mended = false;
    bool inString = false;
    size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (inString && c == '\\') {
            pos += copyEscape(text, pos, out, mended);
        } else if (!inString && ((c >= '0' && c <= '9') || c == '-')) {
            // The first byte is a digit or a minus, so at least one byte is taken and the loop
            // moves on.
            pos += copyNumber(text, pos, out, mended);
        } else {
            // Escaped quotes are consumed by copyEscape, so one seen here opens or closes a
            // string.
            if (c == '"') inString = !inString;
            out.push_back(c);
            ++pos;
        }
    }
    // Without a replacement the caller's text is left untouched.
    if (mended) text = std::move(out);
    return mended;
}

}  // namespace engine
