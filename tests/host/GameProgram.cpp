/*
 * Runs shell commands and collects what they print, with launches of the game built on top. A run
 * to the field writes its script first, then passes through runGameProgram to runShellCommand,
 * which appends to the caller's output without clearing it.
 */
#include "host/GameProgram.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

int runGameProgram(const std::string& arguments, std::string& output,
                   const std::string& environment) {
    // Nothing is quoted here: the shell splits the arguments and the environment at blanks.
    return runShellCommand((environment.empty() ? "" : "env " + environment + " ") +
                               std::string(MOFUTA_BINARY_DIR) + "/mofuta " + arguments + " 2>&1",
                           output);
}

int runShellCommand(const std::string& command, std::string& output) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return -1;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    const int raw = pclose(pipe);
    // pclose returns a wait status, which has to be decoded before it is an exit code.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::string sourceScriptWithoutScreenshots(const std::string& sourceScript) {
    std::ifstream in(std::string(MOFUTA_SOURCE_DIR) + "/" + sourceScript);
    std::ostringstream kept;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("screenshot", 0) != 0) kept << line << "\n";
    }
    return kept.str();
}

int runToTheField(const std::string& dataDir, const std::string& serverUrl, int secondsOnTheField,
                  std::string& output) {
    const std::string script = dataDir + ".script.txt";
    // The unnamed stream closes at the end of this statement, so the script is complete before the
    // game starts.
    std::ofstream(script) << "wait 1\n"
                             "tap 313 645\n"  // the title's start button
                             "wait "
                          << secondsOnTheField << "\n";
    return runGameProgram("--headless --seed 7 --area 渋谷区" +
                              (serverUrl.empty() ? std::string() : " --server " + serverUrl) +
                              " --data-dir " + dataDir + " --script " + script,
                          output);
}
