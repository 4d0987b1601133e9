#include "engine/base/JsonMending.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace engine {

namespace {

constexpr const char* kReplacementEscape = "\\ufffd";

std::optional<unsigned> hex4(const std::string& text, size_t at) {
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

}  // namespace

bool JsonMending::mend(std::string& text) {
    std::string out;
    out.reserve(text.size());
    bool mended = false;
    size_t pos = 0;
    bool inString = false;
    while (pos < text.size()) {
        const char c = text[pos];
        if (inString) {
            if (c == '"') {
                inString = false;
            } else if (c == '\\' && pos + 1 < text.size() && text[pos + 1] == 'u') {
                const std::optional<unsigned> unit = hex4(text, pos + 2);
                if (unit && isHighSurrogate(*unit)) {
                    const std::optional<unsigned> next =
                        pos + 7 < text.size() && text[pos + 6] == '\\' && text[pos + 7] == 'u'
                            ? hex4(text, pos + 8)
                            : std::nullopt;
                    const bool paired = next && isLowSurrogate(*next);
                    if (paired) {
                        out.append(text, pos, 12);
                        pos += 12;
                        continue;
                    }
                }
                if (unit && (isHighSurrogate(*unit) || isLowSurrogate(*unit))) {
                    out.append(kReplacementEscape);
                    pos += 6;
                    mended = true;
                    continue;
                }
                out.append(text, pos, 2);
                pos += 2;
                continue;
            } else if (c == '\\' && pos + 1 < text.size()) {
                out.append(text, pos, 2);
                pos += 2;
                continue;
            }
            out.push_back(c);
            ++pos;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if ((c >= '0' && c <= '9') || c == '-') {
            size_t end = pos;
            while (end < text.size() && isNumberByte(text[end])) ++end;
            const std::string number = text.substr(pos, end - pos);
            if (std::isinf(std::strtod(number.c_str(), nullptr))) {
                out.push_back('0');
                mended = true;
            } else {
                out.append(number);
            }
            pos = end;
            continue;
        }
        out.push_back(c);
        ++pos;
    }
    if (mended) text = std::move(out);
    return mended;
}

}  // namespace engine
