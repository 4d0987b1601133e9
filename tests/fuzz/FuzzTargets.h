#pragma once

#include <string>
#include <string_view>
#include <vector>

// The game's readers of outside input, each as one function of arbitrary bytes. libFuzzer runs
// them (tools/fuzz) and the ordinary suite replays the seed corpus and every input that once
// found a fault (tests/fuzz/FuzzReplayTest.cpp). A reader may refuse its input; it must never
// crash, overflow, or break the property its target checks.
namespace fuzz {

struct Target {
    const char* name;
    // Empty when the input was handled soundly; otherwise what went wrong.
    std::string (*run)(std::string_view input);
};

const std::vector<Target>& targets();
// The target of that name, or null.
const Target* findTarget(std::string_view name);

}  // namespace fuzz
