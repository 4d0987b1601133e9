#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Finds and reads the game's files. Relative search paths are taken under the resource root
// (the generated asset folder); absolute ones as they stand. A name is looked up in the first
// search path that has it.
class FileUtils {
  public:
    static FileUtils& getInstance();

    void setResourceRoot(const std::string& root);
    const std::string& getResourceRoot() const { return resourceRoot_; }

    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The full path of the first match, the name itself when it is absolute and exists,
    // or empty when no search path has it.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& path) const;
    bool removeFile(const std::string& path) const;
    // The whole file, or nothing when it cannot be read.
    std::optional<std::string> getContents(const std::string& path) const;
    // Resolves through the search paths, then reads; empty when missing.
    std::string getStringFromFile(const std::string& filename) const;

    // Called with the path of every file getContents reads, until set to nothing (to see
    // what a piece of the game loads, as the start-up benchmark does).
    void setReadObserver(std::function<void(const std::string& path)> observer) {
        readObserver_ = std::move(observer);
    }

    // The writable directory, with a trailing slash; created on first use.
    std::string getWritablePath() const;
    // The same directory without making it, for a look at what it holds before anything is
    // played (a start that fails must leave no folder behind).
    std::string getWritablePathUnmade() const;
    void setWritablePath(const std::string& path);

  private:
    FileUtils() = default;
    std::string resolveSearchPath(const std::string& path) const;

    std::string resourceRoot_ = ".";
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    std::function<void(const std::string& path)> readObserver_;
};

}  // namespace engine
