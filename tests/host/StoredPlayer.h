#pragma once

#include <string>

#include "host/ScratchDirectory.h"

// The stored save of a player past the story (every opening event played), so that the
// first field entry talks to the server, as the game itself would write it.
std::string playerPastTheStory();

// Makes the data folder "data" in `dir` with `saveText` as the save in its settings file and
// answers its path; empty when the save did not reach the file.
std::string dataFolderWithSave(const ScratchDirectory& dir, const std::string& saveText);
