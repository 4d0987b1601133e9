/*
 * Builds a form body field by field: add grows one string and passes both name and value through
 * encode, so the only bare "&" and "=" in the text are the separators it writes itself.
 */
#include "net/FormBody.h"

FormBody& FormBody::add(const std::string& name, const std::string& value) {
    if (!text_.empty()) {
        text_ += '&';
    }
    text_ += encode(name);
    text_ += '=';
    text_ += encode(value);
    return *this;
}

std::string FormBody::encode(const std::string& text) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (char c : text) {
        // Unsigned, so that bytes above 0x7F shift to a digit index of 0 to 15: 0xE3 becomes
        // "%E3".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                                byte == '_' || byte == '~';
        if (unreserved) {
            encoded += c;
        } else if (byte == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            encoded += kHexDigits[byte >> 4];
            encoded += kHexDigits[byte & 0x0F];
        }
    }
    return encoded;
}
