#pragma once

#include <string>

// Runs `command` through the shell; its standard output (and error, where the command sends
// it there) goes to `output`. Answers its exit status, -1 when it did not exit normally.
int runShellCommand(const std::string& command, std::string& output);

// Runs the built game program with `arguments` (a shell command line's words) and
// `environment` ("NAME=value ..." set for it alone); its standard output and error go to
// `output`. Answers its exit status, -1 when it did not exit normally.
int runGameProgram(const std::string& arguments, std::string& output,
                   const std::string& environment = "");

// The text of a script of the source tree (such as "docs/battle.txt") without its screenshot
// lines, which would write the README's pictures.
std::string sourceScriptWithoutScreenshots(const std::string& sourceScript);

// Runs the game headless on the data folder `dataDir` in the area 渋谷区: the title's start
// button after a second, then `secondsOnTheField` seconds on the field (whose entrance
// saves), against the game server at `serverUrl` (offline when empty). The script is written
// beside the folder. Answers the exit status; the output goes to `output`.
int runToTheField(const std::string& dataDir, const std::string& serverUrl, int secondsOnTheField,
                  std::string& output);
