/*
 * Makes a uniquely named folder with mkdtemp and deletes it on destruction, an empty path_ marking
 * failure at either step.
 */
#include "host/TemporaryFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <vector>

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / (prefix + "XXXXXX"));
    if (error) return;
    // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) != nullptr) path_ = name.data();
}

TemporaryFolder::~TemporaryFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
