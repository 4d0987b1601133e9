/*
 * Looks for the asset folder in two places derived from the program's own folder, taking the first
 * that is a directory.
 */
#include "host/AssetsLocation.h"

#include <filesystem>

std::vector<std::string> AssetsLocation::candidates(const std::string& programDirectory,
                                                    const std::string& installedFromProgram) {
    const std::filesystem::path program(programDirectory);
    // Program folder /opt/bin with ../share/game gives /opt/share/game: the dots are resolved as
    // text, without asking the disk.
    return {(program / "assets").string(),
            (program / installedFromProgram).lexically_normal().string()};
}

std::string AssetsLocation::find(const std::string& programDirectory,
                                 const std::string& installedFromProgram) {
    for (const std::string& folder : candidates(programDirectory, installedFromProgram)) {
        std::error_code error;
        if (std::filesystem::is_directory(folder, error)) return folder;
    }
    return "";
}
