#pragma once

#include <string>
#include <vector>

// The language the player reads, as the device reports it: Japanese for "ja", English for
// anything else (the same choice as the strings tables). Asked on every call, so a test that
// changes the device language sees the change at once.
namespace GameLanguage {

bool isEnglish();

// The form of a master record's text for the player: `english` when the game runs in English
// and the record has one, otherwise `japanese`.
const std::string& pick(const std::string& japanese, const std::string& english);
const std::vector<std::string>& pick(const std::vector<std::string>& japanese,
                                     const std::vector<std::string>& english);

}  // namespace GameLanguage
