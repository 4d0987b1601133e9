#pragma once

#include <string>

// The stored save of a player past the story (every opening event played), so that the
// first field entry talks to the server, as the game itself would write it.
std::string playerPastTheStory();

// Writes `saveText` as the save in the settings file of the data folder `dataDir`.
// False when it did not reach the file.
bool storeSave(const std::string& dataDir, const std::string& saveText);
