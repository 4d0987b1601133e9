/*
 * Runs the built program through the shell and collects its output and exit status.
 */
#include "host/ProgramRun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

ProgramRun ProgramRun::of(const std::string& arguments) {
    const std::string program = std::string(MOFUTA_BINARY_DIR) + "/mofuta";
    EXPECT_TRUE(std::filesystem::exists(program)) << program << " is not built";
    ProgramRun run;
    FILE* pipe = popen((program + " " + arguments + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return run;
    // fgets hands over at most 255 characters at a time; a longer line arrives in pieces that +=
    // joins again.
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    const int raw = pclose(pipe);
    // pclose returns a raw wait status: a normal exit with 3 becomes 3, an end by signal becomes
    // -1.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}
