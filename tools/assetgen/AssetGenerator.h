#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "ManifestEntry.h"

// Makes every file of the manifest under the output root: pictures drawn, sounds synthesised
// and encoded, and copies of committed or packaged files; then removes what earlier runs left.
class AssetGenerator {
  public:
    AssetGenerator(std::string sourceDir, std::string outputDir, std::string fontPath);

    // Returns the number of files written; throws on the first failure.
    int run(const std::vector<ManifestEntry>& entries);

  private:
    int drawPicture(const ManifestEntry& entry);
    void makeSound(const ManifestEntry& entry);
    void copyFile(const ManifestEntry& entry);
    // Creates the folders for a file about to be written and records it as made by this run.
    std::string prepare(const std::string& relativePath);
    // Removes files left from earlier runs that the manifest no longer makes, so that an old
    // copy in an earlier search path cannot hide the new one.
    void removeStaleFiles();

    std::string sourceDir, outputDir, fontPath;
    std::mutex madeLock;
    std::set<std::string> made;
};
