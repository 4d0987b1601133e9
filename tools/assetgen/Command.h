#pragma once

#include <string>
#include <vector>

// Runs a program found on the PATH with the given arguments (no shell in between, so no text
// of the manifest can change what runs) and waits for it.
class Command {
  public:
    // True when the program ran and exited with status 0.
    static bool run(const std::vector<std::string>& arguments);
};
