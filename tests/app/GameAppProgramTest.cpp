/*
 * Runs the built mofuta program as a child process in headless mode and checks the save data it
 * leaves in settings.json. The script waits half a second and goes to the background, and the
 * stored text is then read from disk. A second run on the same data directory must leave that text
 * identical.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "host/ScratchDirectory.h"

namespace {

// The stored save data of the settings file in `dataDir`, or empty.
std::string storedSaveData(const ScratchDirectory& dataDir) {
    std::ifstream in(dataDir.file("settings.json"), std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    rapidjson::Document settings;
    settings.Parse(text.c_str());
    // An unreadable file gives empty text, which fails to parse and leaves a null document.
    // IsObject has to come first, because HasMember may be called on objects only.
    if (!settings.IsObject() || !settings.HasMember("savedata")) return "";
    return settings["savedata"].GetString();
}

// A child that did not exit normally gives -1, which fails the callers' comparison with 0 just as
// a nonzero exit code does.
int runHeadless(const ScratchDirectory& work, const ScratchDirectory& dataDir) {
    const std::string command = std::string(MOFUTA_BINARY_DIR) + "/mofuta --headless --script " +
                                work.file("script.txt") + " --data-dir " + dataDir.path().string() +
                                " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(SaveGameAppProgram, EmptyDataDirectoryGetsTheFirstRunStateBackUnchanged) {
    ScratchDirectory work;
    ScratchDirectory dataDir;
    std::ofstream(work.file("script.txt")) << "wait 0.5\nbackground\n";

    ASSERT_EQ(runHeadless(work, dataDir), 0);
    const std::string first = storedSaveData(dataDir);
    // Searching backwards from position 0 can match at index 0 alone, so this is a prefix test.
    EXPECT_EQ(first.rfind(R"({"achievedCapsuleIDList":"[]","achievedPrizeIDList":"[]","appID":"",)"
                          R"("availableEnemies":"[\"a01\"]",)",
                          0),
              0u)
        << first;
    EXPECT_NE(first.find(R"("staminaMaxPoint":"100")"), std::string::npos);

    ASSERT_EQ(runHeadless(work, dataDir), 0);
    EXPECT_EQ(storedSaveData(dataDir), first);
}
