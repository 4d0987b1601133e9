#pragma once

#include <string>
#include <vector>

// Where the program finds the game's assets when the command line names none: the `assets`
// folder beside the program in a build tree, else the installed folder at the same place
// relative to the program that the install put it (so that a moved install still finds its
// own). Never the source tree, nor an absolute path fixed at build time.
class AssetsLocation {
  public:
    // The folders looked at, in order, for a program in `programDirectory` whose installed
    // assets are at `installedFromProgram` (a path relative to the program's folder).
    static std::vector<std::string> candidates(const std::string& programDirectory,
                                               const std::string& installedFromProgram);
    // The first of the candidates that is a folder; empty when none is.
    static std::string find(const std::string& programDirectory,
                            const std::string& installedFromProgram);
};
