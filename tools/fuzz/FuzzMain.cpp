// One libFuzzer target: the reader named by MOFUTA_FUZZ_TARGET (see tests/fuzz/FuzzTargets.h).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Looked up on the first input only and kept for the later ones, since libFuzzer calls this
    // function once per input.
    static const fuzz::Target* target = [] {
        const fuzz::Target* found = fuzz::findTarget(MOFUTA_FUZZ_TARGET);
        if (found == nullptr) {
            std::fprintf(stderr, "no fuzz target %s\n", MOFUTA_FUZZ_TARGET);
            std::abort();
        }
        return found;
    }();
    const std::string fault =
        target->run(std::string_view(reinterpret_cast<const char*>(data), size));
    // An empty string means the input passed. Aborting makes libFuzzer report a crash and keep the
    // input that caused it.
    if (!fault.empty()) {
        std::fprintf(stderr, "%s: %s\n", MOFUTA_FUZZ_TARGET, fault.c_str());
        std::abort();
    }
    return 0;
}
