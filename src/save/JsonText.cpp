/*
 * Builds the small JSON pieces of a save and reads numbers back from their text. The appending
 * methods add to the end of the caller's string, and keys and text values pass through
 * appendQuoted, so escaping is decided in one place. In the other direction toInt narrows what
 * toInt64 reads, and writesAs tells whether a number would be written back as the same text.
 * Nothing here keeps state between calls.
 */
#include "save/JsonText.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iterator>

#include "engine/base/OutsideJson.h"

void JsonText::appendQuoted(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out.push_back('"');
    size_t plainFrom = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        // The unsigned byte matters: with a signed char, UTF-8 bytes from 0x80 up would be
        // negative and fall into the escape branch.
        if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
        // Plain bytes go out in runs; only the ones that need it are escaped.
        out.append(text, plainFrom, i - plainFrom);
        plainFrom = i + 1;
        switch (byte) {
            case '"':
                out.append("\\\"");
                break;
            case '\\':
                out.append("\\\\");
                break;
            case '\b':
                out.append("\\b");
                break;
            case '\f':
                out.append("\\f");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\r':
                out.append("\\r");
                break;
            case '\t':
                out.append("\\t");
                break;
            default:
                out.append("\\u00");
                out.push_back(kHex[byte >> 4]);
                out.push_back(kHex[byte & 0xF]);
        }
    }
    // The run after the last escaped byte, which is the whole text when nothing needed escaping.
    out.append(text, plainFrom, text.size() - plainFrom);
    out.push_back('"');
}

void JsonText::appendMember(std::string& out, std::string_view key, std::string_view value) {
    appendQuoted(out, key);
    out.push_back(':');
    appendQuoted(out, value);
}

void JsonText::appendMember(std::string& out, std::string_view key, int64_t value) {
    // Digits and a sign need no escaping: they go out as they are.
    char digits[24];
    // The longest int64_t takes 20 characters with its sign, so 24 are enough and the error code
    // needs no check.
    const std::to_chars_result written = std::to_chars(std::begin(digits), std::end(digits), value);
    appendQuoted(out, key);
    out.append(":\"");
    out.append(digits, written.ptr);
    out.push_back('"');
}

void JsonText::appendStringArray(std::string& out, const std::set<std::string>& strings) {
    out.push_back('[');
    bool first = true;
    for (const std::string& text : strings) {
        if (!first) out.push_back(',');
        first = false;
        appendQuoted(out, text);
    }
    out.push_back(']');
}

std::string JsonText::stringArray(const std::set<std::string>& strings) {
    std::string out;
    appendStringArray(out, strings);
    return out;
}

int JsonText::toInt(const std::string& text) {
    // Out-of-range text (only ever hand-edited) saturates instead of wrapping.
    return static_cast<int>(std::clamp<int64_t>(toInt64(text), INT32_MIN, INT32_MAX));
}

int64_t JsonText::toInt64(const std::string& text) {
    // strtoll stops at the first character that is no digit and stops at the int64_t limits:
    // "12abc" gives 12, "abc" gives 0.
    return std::strtoll(text.c_str(), nullptr, 10);
}

bool JsonText::writesAs(const std::string& text, int64_t value) {
    // Comparing text catches what reading forgives: "007" reads as 7 but is not "7".
    return text == std::to_string(value);
}

bool JsonText::parse(const std::string& text, picojson::value& out) {
    std::string error;
    return engine::OutsideJson::parse(text, out, error);
}
