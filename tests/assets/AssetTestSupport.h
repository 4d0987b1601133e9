#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Finding generated assets the way the game does: the search paths in order, for one language.
namespace asset_test {

inline const std::filesystem::path root{MOFUTA_TEST_ASSET_DIR};

inline std::vector<std::string> searchPaths(bool japanese) {
    return {"sda/cmn", japanese ? "sd/jpn" : "sd/eng", "sd/cmn"};
}

// The full path of the first search path holding the file, or empty.
inline std::filesystem::path resolve(const std::string& name, bool japanese) {
    for (auto& folder : searchPaths(japanese))
        if (auto path = root / folder / name; std::filesystem::exists(path)) return path;
    return {};
}

inline std::string readFile(const std::filesystem::path& path) {
    std::string bytes;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[65536];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            bytes.append(buffer, n);
        std::fclose(file);
    }
    return bytes;
}

}  // namespace asset_test
