/*
 * Runs the built game program with command lines and checks its exit status and printed text: 0
 * for a good script or help, 2 for a script or option it cannot take, 1 when there is no display
 * for a window. Each test works in a temporary directory of its own, which holds the script and
 * the data folder and is deleted afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/GameProgram.h"

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    // Matches none of the statuses expected below, so a result that was never filled in cannot
    // pass.
    int status = -1;
    std::string output;  // stdout and stderr together
};

// Runs the built game program with `arguments`, with `environment` given to env(1) (such as
// "-u DISPLAY").
ProgramRun runProgram(const std::string& arguments, const std::string& environment = "") {
    // EXPECT and not ASSERT, because ASSERT works only in functions returning void; the message
    // tells a missing build from a failing program.
    EXPECT_TRUE(fs::exists(std::string(MOFUTA_BINARY_DIR) + "/mofuta")) << "mofuta is not built";
    ProgramRun run;
    run.status = runGameProgram(arguments, run.output, environment);
    return run;
}

class EngineProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name in the path keeps one test's files apart from another's.
        dir_ =
            fs::temp_directory_path() /
            ("mofuta-program-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string script(const std::string& text) {
        fs::path path = dir_ / "script.txt";
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is returned. A second call in the same test overwrites the first script.
        std::ofstream(path) << text;
        return path.string();
    }
    std::string headless(const std::string& scriptPath) {
        return "--headless --data-dir " + (dir_ / "data").string() + " --script " + scriptPath;
    }

    fs::path dir_;
};

TEST_F(EngineProgramTest, ScriptOfWaitsAndTapsExitsZero) {
    ProgramRun run =
        runProgram(headless(script("wait 0.5\ntap 320 568\ndrag 0 0 100 100\n"
                                   "background\nclock +600\nforeground\nwait 1\n")));
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(EngineProgramTest, UnknownCommandExitsTwoNamingTheLine) {
    std::string path = script("wait 1\n# fine so far\njump 3\n");
    ProgramRun run = runProgram(headless(path));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find(path + ":3: unknown command 'jump'"), std::string::npos)
        << run.output;
}

TEST_F(EngineProgramTest, MissingScriptAndBadOptionsExitTwoHelpExitsZero) {
    ProgramRun missing = runProgram(headless((dir_ / "absent.txt").string()));
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.output.find("cannot read the script file"), std::string::npos);

    ProgramRun bad = runProgram("--screen tall");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.output.find("--screen takes WIDTHxHEIGHT"), std::string::npos);
    EXPECT_NE(bad.output.find("Usage:"), std::string::npos);

    ProgramRun help = runProgram("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("Script commands"), std::string::npos);
    EXPECT_NE(help.output.find("--renderer software|accelerated"), std::string::npos);
}

TEST_F(EngineProgramTest, WithoutADisplayTheWindowSaysSoInOneLineAndExitsOne) {
    // No --headless, so the program wants a window; env drops the display variables, and SDL's
    // dummy audio driver needs no sound device.
    ProgramRun run = runProgram("--data-dir " + (dir_ / "data").string(),
                                "-u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "
                                "-u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy");
    EXPECT_EQ(run.status, 1);
    // Compared whole: a further line on stdout or stderr fails the test.
    EXPECT_EQ(run.output,
              "mofuta: no display to open a window on (DISPLAY is not set); "
              "--headless --script FILE runs without one\n");
    EXPECT_FALSE(fs::exists(dir_ / "data")) << "nothing was started, nothing saved";
}

}  // namespace
