#pragma once

#include <string>
#include <vector>

#include "ManifestEntry.h"

// Makes every file of the manifest under the output root: pictures drawn, sounds synthesised
// and encoded, and copies of committed or packaged files.
class AssetGenerator {
  public:
    AssetGenerator(std::string sourceDir, std::string outputDir, std::string fontPath);

    // Returns the number of files written; throws on the first failure.
    int run(const std::vector<ManifestEntry>& entries);

  private:
    int drawPicture(const ManifestEntry& entry);
    void makeSound(const ManifestEntry& entry);
    void copyFile(const ManifestEntry& entry);
    std::string prepare(const std::string& relativePath);

    std::string sourceDir, outputDir, fontPath;
};
