/*
 * Walks `relative` down from `folder`, testing each step without following it; `folder` itself is
 * not tested.
 */
#include "host/LinkBelowFolder.h"

namespace fs = std::filesystem;

fs::path LinkBelowFolder::firstLink(const fs::path& folder, const fs::path& relative) {
    fs::path step = folder;
    for (const fs::path& part : relative) {
        if (part.empty()) continue;
        step /= part;
        std::error_code ec;
        if (fs::is_symlink(fs::symlink_status(step, ec))) return step;
    }
    return {};
}
