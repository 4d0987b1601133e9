// tools/replay.sh plays a recording in the data folder it names, and makes no other.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "host/GameProgram.h"
#include "host/ScratchDirectory.h"

namespace fs = std::filesystem;

namespace {

// tools/replay.sh with `arguments`, the build and the temporary folder given; its output
// (standard error too) in `output`, its exit status answered.
int runReplay(const std::string& arguments, const fs::path& temporary, std::string& output) {
    const std::string command =
        "env MOFUTA_BUILD_DIR=" + std::string(MOFUTA_BINARY_DIR) + " TMPDIR=" + temporary.string() +
        " " + std::string(MOFUTA_SOURCE_DIR) + "/tools/replay.sh " + arguments + " 2>&1";
    return runShellCommand(command, output);
}

long entriesIn(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
}

}  // namespace

TEST(ReplayScript, ANamedDataFolderIsTheOneUsedAndSaidAndNoOtherIsMade) {
    ScratchDirectory dir;
    const fs::path temporary = dir.path() / "tmp";
    fs::create_directories(temporary);
    const std::string recording = dir.file("session.txt");
    std::ofstream(recording) << "# option --lang en\n# option --seed 7\nwait 0.5\nbackground\n";
    std::ofstream(recording + ".settings.json") << "{}";

    // A folder of its own, in the temporary folder, holding the recording's save.
    std::string output;
    ASSERT_EQ(runReplay(recording, temporary, output), 0) << output;
    ASSERT_EQ(entriesIn(temporary), 1) << output;
    const fs::path fresh = *fs::directory_iterator(temporary);
    EXPECT_NE(output.find("in " + fresh.string()), std::string::npos) << output;

    // A folder named: that one, made, and nothing in the temporary folder besides.
    const fs::path named = dir.path() / "named" / "data";
    output.clear();
    ASSERT_EQ(runReplay(recording + " --data-dir " + named.string(), temporary, output), 0)
        << output;
    EXPECT_EQ(entriesIn(temporary), 1) << output;
    EXPECT_NE(output.find("in " + named.string()), std::string::npos) << output;
    EXPECT_TRUE(fs::is_regular_file(named / "settings.json")) << output;

    // A save already in the named folder is not overwritten by the recording's: it says so.
    output.clear();
    ASSERT_EQ(runReplay(recording + " --data-dir " + named.string(), temporary, output), 0)
        << output;
    EXPECT_NE(output.find("already holds a save"), std::string::npos) << output;
    EXPECT_EQ(entriesIn(temporary), 1) << output;
}
