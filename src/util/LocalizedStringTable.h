#pragma once

#include <map>
#include <string>
#include <vector>

// The player's texts by key, read from "Localizable.strings" of the device language.
// Filled on the first lookup that finds a readable, non-empty file and kept until forgotten
// (the language changed); texts handed out stay valid as long as the table lives.
class LocalizedStringTable {
  public:
    // The table behind LocalizedString().
    static LocalizedStringTable& getInstance();

    // The text of `key`, or `fallback` when the key is unknown or no file could be read.
    // While the table is empty each call tries to load it: "ja.lproj" (Japanese) or
    // "en.lproj" is appended to the search paths and the file is read through them.
    const char* lookup(const char* key, const char* fallback, const std::string& languageCode);

    // Adds every `"key" = "text";` entry of a strings file; a key already known keeps its text.
    void parse(const std::string& fileText);

    bool isEmpty() const { return texts_.empty(); }

    // Empties the table, so that the next lookup reads the file of the language it is given
    // (through the search paths then set). Texts handed out before stay valid.
    void forget();

  private:
    bool load(const std::string& languageCode);

    std::map<std::string, std::string> texts_;
    // The texts of earlier languages, kept for what still points into them.
    std::vector<std::map<std::string, std::string>> forgotten_;
};
