/*
 * Turns the manifest's text into a list of ManifestEntry values. parse walks the lines in order,
 * cuts each into trimmed fields, fills one entry according to its first field and checks it before
 * appending it; load reads a file and hands its text to parse. The first bad line throws with its
 * number, so a caller gets either the complete list or none of it.
 */
#include "Manifest.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

std::string trim(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Keeps empty fields between separators so that later ones hold their positions, but a trailing
// '|' adds none: "a||b|" gives "a", "" and "b".
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> parts;
    std::stringstream stream(line);
    for (std::string part; std::getline(stream, part, '|');) parts.push_back(trim(part));
    return parts;
}

[[noreturn]] void fail(int line, const std::string& why) {
    throw std::runtime_error("manifest line " + std::to_string(line) + ": " + why);
}

}  // namespace

std::string ManifestEntry::folder() const {
    auto found = settings.find("dir");
    return found == settings.end() ? "sd/cmn" : found->second;
}

std::vector<ManifestEntry> Manifest::parse(const std::string& text) {
    std::vector<ManifestEntry> entries;
    std::set<std::string> seen;
    std::stringstream stream(text);
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        // Counted before the skip below, so blank lines and comments count too and error messages
        // match the line an editor shows.
        ++number;
        line = trim(line);
        if (line.empty() || line[0] == '#') continue;
        auto parts = fields(line);
        ManifestEntry entry;
        entry.line = number;
        size_t first = 0;
        // The trimmed line is not empty here, so fields gave at least one part and parts[0]
        // exists.
        if (parts[0] == "picture" && parts.size() >= 4) {
            entry.kind = ManifestEntry::Kind::picture;
            if (std::sscanf(parts[2].c_str(), "%dx%d", &entry.width, &entry.height) != 2 ||
                entry.width <= 0 || entry.height <= 0)
                fail(number, "size must be WIDTHxHEIGHT: " + parts[2]);
            entry.recipe = parts[3];
            first = 4;
        } else if (parts[0] == "sound" && parts.size() >= 3) {
            entry.kind = ManifestEntry::Kind::sound;
            entry.recipe = parts[2];
            first = 3;
        } else if (parts[0] == "copy" && parts.size() == 3) {
            entry.kind = ManifestEntry::Kind::copy;
            entry.recipe = parts[2];
            first = 3;
        } else {
            fail(number, "expected picture, sound or copy with their fields");
        }
        entry.path = parts[1];
        if (entry.path.empty() || entry.path.find("..") != std::string::npos ||
            entry.path[0] == '/')
            fail(number, "asset path must be relative and stay inside the output: " + entry.path);
        for (size_t i = first; i < parts.size(); ++i) {
            // The first '=' splits, so a value may contain more of them; a repeated key keeps its
            // last value.
            size_t equals = parts[i].find('=');
            if (equals == std::string::npos) fail(number, "setting without '=': " + parts[i]);
            entry.settings[parts[i].substr(0, equals)] = parts[i].substr(equals + 1);
        }
        // A copy is identified by its path alone, the others by folder and path. The "@localised"
        // mark lets a localised and a plain entry share one path.
        std::string key = entry.kind == ManifestEntry::Kind::copy
                              ? entry.path
                              : entry.folder() + "/" + entry.path;
        if (!seen.insert(key + (entry.localised() ? "@localised" : "")).second)
            fail(number, "listed twice: " + key);
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<ManifestEntry> Manifest::load(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read manifest " + path);
    std::stringstream text;
    text << file.rdbuf();
    return parse(text.str());
}
