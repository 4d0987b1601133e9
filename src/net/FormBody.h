#pragma once

#include <string>

// An application/x-www-form-urlencoded request body. Every name and value is percent-encoded,
// so a value holding "&", "=" or "+" stays one field, and UTF-8 text (an area name in
// Japanese) arrives as the same bytes once the server decodes it.
class FormBody {
  public:
    // Appends name=value, separated from the previous field by "&".
    FormBody& add(const std::string& name, const std::string& value);
    const std::string& str() const { return text_; }

    // Unreserved characters (letters, digits, "-._~") stay; a space becomes "+"; every other
    // byte becomes "%XX".
    static std::string encode(const std::string& text);

  private:
    std::string text_;
};
