/*
 * Starts a program by PATH lookup, blocks until it ends and folds every outcome into one bool.
 */
#include "Command.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

bool Command::run(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return false;
    std::vector<std::string> copies = arguments;
    std::vector<char*> argv;
    for (auto& argument : copies) argv.push_back(argument.data());
    // posix_spawnp finds the end of the arguments by this null.
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
