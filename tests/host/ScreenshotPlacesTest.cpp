// Where a headless script's screenshots (and its texts files) land: a relative path below the
// writable directory (or the folder asked for), so that a documented run from a checkout
// leaves its pictures alone; an absolute path where it says.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/GameProgram.h"
#include "host/ScratchDirectory.h"

namespace {

struct Case {
    const char* what;
    bool screenshotsOption;
    bool absolute;
    // Where the picture should be, relative to the scratch directory.
    const char* expected;
};

}  // namespace

TEST(HostScreenshots, RelativePathsGoBelowTheDataOrScreenshotFolder) {
    const Case cases[] = {
        {"relative, no option: the data folder", false, false, "data/docs/title.png"},
        {"relative, --screenshots: that folder", true, false, "shots/docs/title.png"},
        {"absolute: as written", true, true, "elsewhere/docs/title.png"},
    };
    for (const Case& c : cases) {
        ScratchDirectory dir;
        const std::filesystem::path& root = dir.path();
        std::filesystem::create_directories(root / "data");
        const std::string target =
            c.absolute ? (root / "elsewhere/docs/title.png").string() : "docs/title.png";
        const std::string script = dir.file("run.txt");
        std::ofstream(script) << "wait 0.5\nscreenshot " << target << "\n";
        std::string arguments =
            "--headless --seed 7 --data-dir " + (root / "data").string() + " --script " + script;
        if (c.screenshotsOption) arguments += " --screenshots " + (root / "shots").string();
        std::string output;
        ASSERT_EQ(runGameProgram(arguments, output), 0) << c.what << "\n" << output;
        EXPECT_TRUE(std::filesystem::is_regular_file(root / c.expected)) << c.what;
        // Never where the program was started from (a checkout, for the documented runs).
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "docs/title.png"))
            << c.what;
    }
}

TEST(HostScreenshots, ALinkBelowTheDataFolderIsNotWrittenThrough) {
    ScratchDirectory dir;
    const std::filesystem::path& root = dir.path();
    std::filesystem::create_directories(root / "data");
    std::filesystem::create_directories(root / "elsewhere");
    std::filesystem::create_directory_symlink(root / "elsewhere", root / "data/docs");
    const std::string script = dir.file("run.txt");
    std::ofstream(script) << "wait 0.5\nscreenshot docs/title.png\n";
    std::string output;
    EXPECT_NE(runGameProgram("--headless --seed 7 --data-dir " + (root / "data").string() +
                                 " --script " + script,
                             output),
              0);
    EXPECT_TRUE(std::filesystem::is_empty(root / "elsewhere"));
    EXPECT_NE(output.find("symbolic link"), std::string::npos) << output;
}

TEST(HostScreenshots, TheTextsCommandWritesTheScreensTextsBelowTheSameFolder) {
    ScratchDirectory dir;
    const std::filesystem::path& root = dir.path();
    std::filesystem::create_directories(root / "data");
    const std::string script = dir.file("run.txt");
    std::ofstream(script) << "wait 1\nscreenshot docs/title.png\ntexts docs/title.txt\n";
    std::string output;
    ASSERT_EQ(runGameProgram("--headless --seed 7 --screen 640x854 --data-dir " +
                                 (root / "data").string() + " --script " + script,
                             output),
              0)
        << output;
    std::ifstream in(root / "data/docs/title.txt");
    std::string header, line;
    ASSERT_TRUE(std::getline(in, header));
    EXPECT_EQ(header.rfind("# screen 640x854:", 0), 0u) << header;
    // The title's one label: its version, at the bottom right of the short screen.
    ASSERT_TRUE(std::getline(in, line));
    std::istringstream words(line);
    float left = 0, bottom = 0, width = 0, height = 0;
    std::string kind;
    words >> left >> bottom >> width >> height >> kind;
    EXPECT_GT(left, 320) << line;
    EXPECT_LT(bottom, 100) << line;
    EXPECT_LE(left + width, 640) << line;
    EXPECT_GT(height, 0) << line;
    EXPECT_EQ(kind, "text") << line;
    EXPECT_NE(line.find(" \"ver "), std::string::npos) << line;
}
