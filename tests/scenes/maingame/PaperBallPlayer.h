#pragma once

#include <string>

class MainData;

// The area the player stands in.
inline constexpr const char* kPaperBallArea = "渋谷区";

// Stores, in `dataDir`'s settings, a player past the story and the how-to pages with one paper
// ball (object id 1) on the area's field at (160, 400): the burnable box is straight ahead at
// the heading 1.64.
void writePaperBallPlayer(const std::string& dataDir, const MainData& master);
