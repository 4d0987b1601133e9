/*
 * Loads the strings file on demand and answers keys from it. A lookup on an empty table runs load,
 * which picks the folder and hands the file's text to parse; later lookups use the map alone,
 * whatever language code they pass, until forget empties it.
 */
#include "util/LocalizedStringTable.h"

#include <algorithm>
#include <utility>

#include "engine/platform/FileUtils.h"
#include "util/DuvUtils.h"
#include "util/TextCutting.h"

LocalizedStringTable& LocalizedStringTable::getInstance() {
    static LocalizedStringTable table;
    return table;
}

const char* LocalizedStringTable::lookup(const char* key, const char* fallback,
                                         const std::string& languageCode) {
    if (texts_.empty() && !load(languageCode)) return fallback;
    const auto found = texts_.find(key);
    // The pointer leads into the map's own string, so entries must not be changed or erased once
    // handed out.
    return found == texts_.end() ? fallback : found->second.c_str();
}

bool LocalizedStringTable::load(const std::string& languageCode) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string folder = languageCode == "ja" ? "ja.lproj" : "en.lproj";
    // A failed attempt is repeated by the next lookup: add the folder only once.
    const std::vector<std::string>& paths = files.getSearchPaths();
    if (std::find(paths.begin(), paths.end(), folder) == paths.end()) files.addSearchPath(folder);
    const std::string fileText = files.getStringFromFile("Localizable.strings");
    if (fileText.empty()) return false;
    parse(fileText);
    return true;
}

void LocalizedStringTable::forget() {
    if (texts_.empty()) return;
    // A moved map keeps its nodes, so the texts handed out stay where they were.
    forgotten_.push_back(std::move(texts_));
    // A moved-from map has unspecified content; clearing it guarantees that the next lookup loads
    // again.
    texts_.clear();
}

void LocalizedStringTable::parse(const std::string& fileText) {
    // This split is the trimming one of TextCutting.h, not DuvUtils::split.
    for (const std::string& statement : split(fileText, ";")) {
        const std::vector<std::string> pieces = split(statement, "=");
        // Skips what has no "=", such as a blank rest after the last semicolon.
        if (pieces.size() < 2) continue;
        const std::string key = trim(pieces[0], " \"");
        std::string text = pieces[1];
        const std::string::size_type start = text.find_first_not_of(" \"");
        text = start == std::string::npos ? "" : text.substr(start);
        const std::string::size_type end = text.find_last_not_of(" \";");
        text = end == std::string::npos ? "" : text.substr(0, end + 1);
        // Escapes are resolved after trimming: a written backslash and n become one line feed.
        text = DuvUtils::replaceAll(text, "\\n", "\n");
        text = DuvUtils::replaceAll(text, "\\\"", "\"");
        texts_.emplace(key, text);
    }
}
