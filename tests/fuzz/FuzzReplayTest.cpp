/*
 * Feeds each stored input file to the fuzz target whose folder it lies in and expects no fault
 * back. The targets come from fuzz::targets(), one test instance each.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/FuzzTargets.h"

// Every seed of the fuzz corpus and every input that once found a fault, replayed through the
// same readers on each run of the suite.

namespace {

namespace fs = std::filesystem;

// Built from the source path given at compile time, so the working directory does not matter.
const fs::path kFuzzFolder = fs::path(MOFUTA_TEST_SOURCE_DIR) / "fuzz";

std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FuzzReplay : public ::testing::TestWithParam<fuzz::Target> {};

}  // namespace

TEST_P(FuzzReplay, EverySeedAndEveryFoundFaultReadsSoundly) {
    const fuzz::Target& target = GetParam();
    int replayed = 0;
    for (const char* kind : {"corpus", "regressions"}) {
        const fs::path folder = kFuzzFolder / kind / target.name;
        // A target may lack one of the two folders; the count below fails only when neither gave a
        // file.
        if (!fs::is_directory(folder)) continue;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            SCOPED_TRACE(entry.path().string());
            // An empty text means no fault; otherwise the trace above names the input file.
            EXPECT_EQ(target.run(fileBytes(entry.path())), "");
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0) << "no seed for " << target.name;
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzReplay, ::testing::ValuesIn(fuzz::targets()),
                         [](const ::testing::TestParamInfo<fuzz::Target>& info) {
                             // gtest accepts only letters, digits and underscores here, so target
                             // names must keep to them.
                             return std::string(info.param.name);
                         });
