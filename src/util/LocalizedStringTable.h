#pragma once

#include <map>
#include <string>

// The player's texts by key, read from "Localizable.strings" of the device language.
// Filled on the first lookup that finds a readable, non-empty file and kept for the run;
// texts handed out stay valid as long as the table lives.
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

  private:
    bool load(const std::string& languageCode);

    std::map<std::string, std::string> texts_;
};
