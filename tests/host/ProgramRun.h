#pragma once

#include <string>

// One run of the built game program, waited for to its end.
struct ProgramRun {
    int status = -1;
    std::string output;  // stdout and stderr together

    // Runs `mofuta` of this build with `arguments` (as the shell reads them).
    static ProgramRun of(const std::string& arguments);
};
