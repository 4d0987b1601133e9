/*
 * Resolves file names to full paths, reads whole files and picks the directory for written data.
 * Search paths are stored as given and joined to the resource root only at lookup, so changing the
 * root later also moves the relative ones. Failures come back as empty strings, false or nullopt,
 * because the filesystem calls take an error_code.
 */
#include "engine/platform/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string withTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path;
}

// $XDG_DATA_HOME/mofuta, else ~/.local/share/mofuta.
std::string defaultWritablePath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::string(xdg) + "/mofuta";
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : ".") + "/.local/share/mofuta";
}

// The resource root and the writable directory are kept absolute: paths built from them are
// handed on as full paths, and a relative one would be taken for a name to look up.
std::string absolutePath(const std::string& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    // Normalising works on the text alone, so "/a/./b/../c" becomes "/a/c" without following
    // links.
    return ec ? path : absolute.lexically_normal().string();
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils utils;
    return utils;
}

void FileUtils::setResourceRoot(const std::string& root) {
    resourceRoot_ = absolutePath(root);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_ = paths;
}

void FileUtils::addSearchPath(const std::string& path) {
    searchPaths_.push_back(path);
}

std::string FileUtils::resolveSearchPath(const std::string& path) const {
    if (!path.empty() && path.front() == '/') return withTrailingSlash(path);
    // With root "/game", "fonts" gives "/game/fonts/" and an empty path gives "/game/", the root
    // itself.
    return withTrailingSlash(withTrailingSlash(resourceRoot_) + path);
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return {};
    // An absolute name skips the search paths.
    if (filename.front() == '/') return isFileExist(filename) ? filename : std::string();
    for (const std::string& path : searchPaths_) {
        std::string candidate = resolveSearchPath(path) + filename;
        if (isFileExist(candidate)) return candidate;
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& path) const {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool FileUtils::removeFile(const std::string& path) const {
    std::error_code ec;
    // False covers both a failed removal and a path where nothing stood.
    return fs::remove(path, ec);
}

std::optional<std::string> FileUtils::getContents(const std::string& path) const {
    // Called before the open, so paths that turn out to be unreadable are reported too.
    if (readObserver_) readObserver_(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream contents;
    contents << in.rdbuf();
    // An empty file sets the fail bit on `contents`, not on `in`, so it yields an empty string
    // rather than nullopt.
    if (in.bad()) return std::nullopt;
    return contents.str();
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::string path = fullPathForFilename(filename);
    if (path.empty()) return {};
    return getContents(path).value_or(std::string());
}

std::string FileUtils::getWritablePathUnmade() const {
    return withTrailingSlash(writablePath_.empty() ? defaultWritablePath() : writablePath_);
}

std::string FileUtils::getWritablePath() const {
    std::string path = getWritablePathUnmade();
    std::error_code ec;
    // A failure here is dropped: the path is returned even when the directory could not be made.
    fs::create_directories(path, ec);
    return path;
}

void FileUtils::setWritablePath(const std::string& path) {
    // Empty stays empty, as that is what makes getWritablePathUnmade choose the default.
    writablePath_ = path.empty() ? path : absolutePath(path);
}

}  // namespace engine
