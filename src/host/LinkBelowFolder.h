#pragma once

#include <filesystem>

// The game's files under a folder of its own stay inside it: a symbolic link on the way
// could send a write anywhere.
namespace LinkBelowFolder {

// The first step of `relative`, taken from `folder`, that is a symbolic link (the last step
// included); empty when none is.
std::filesystem::path firstLink(const std::filesystem::path& folder,
                                const std::filesystem::path& relative);

}  // namespace LinkBelowFolder
