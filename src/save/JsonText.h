#pragma once

#include <picojson.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

// The building blocks of the save data's record and list texts: compact JSON in which every
// value is a string, escaped exactly as the outer document's writer escapes its strings.
class JsonText {
  public:
    // Appends `text` as a JSON string: quote, backslash and control characters escaped,
    // every other byte (UTF-8 included) as it is.
    static void appendQuoted(std::string& out, std::string_view text);
    // Appends `"key":"value"`.
    static void appendMember(std::string& out, std::string_view key, std::string_view value);
    static void appendMember(std::string& out, std::string_view key, int64_t value);
    // ["a","b"] in set order; [] when empty.
    static void appendStringArray(std::string& out, const std::set<std::string>& strings);
    static std::string stringArray(const std::set<std::string>& strings);

    // Decimal text as the stored numbers are read: leading digits count, anything else
    // reads as 0.
    static int toInt(const std::string& text);
    static int64_t toInt64(const std::string& text);
    // Whether `text` is the decimal text of `value`, as the game writes it: a number read
    // from anything else was mended (clamped, or read from its leading digits only).
    static bool writesAs(const std::string& text, int64_t value);

    // The parsed JSON value of `text`; false when it is not valid JSON or nests deeper than
    // any stored text does. A number too big or half a surrogate pair costs only its value.
    static bool parse(const std::string& text, picojson::value& out);
};
