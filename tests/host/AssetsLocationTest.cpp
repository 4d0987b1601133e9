#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/AssetsLocation.h"
#include "host/ScratchDirectory.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kInstalled = "../share/games/mofuta";

struct Layout {
    const char* name;
    bool besideProgram;  // a build tree's assets folder
    bool installed;      // share/games/mofuta of the prefix
    const char* found;   // relative to the scratch folder, "" for none
};

}  // namespace

// The program in games/ of a prefix: the build tree's folder beside it wins, the installed one
// is found relative to it, and with neither there is no answer (the program then says so).
TEST(AssetsLocation, FindsTheBuildTreesFolderElseTheInstalledOneRelativeToTheProgram) {
    const Layout layouts[] = {
        {"build tree", true, false, "prefix/games/assets"},
        {"installed", false, true, "prefix/share/games/mofuta"},
        {"both", true, true, "prefix/games/assets"},
        {"neither", false, false, ""},
    };
    for (const Layout& layout : layouts) {
        ScratchDirectory dir;
        const fs::path program = dir.path() / "prefix/games";
        fs::create_directories(program);
        if (layout.besideProgram) fs::create_directories(program / "assets");
        if (layout.installed) fs::create_directories(dir.path() / "prefix/share/games/mofuta");
        const std::string expected =
            *layout.found == '\0' ? "" : (dir.path() / layout.found).string();
        EXPECT_EQ(AssetsLocation::find(program.string(), kInstalled), expected) << layout.name;
    }
}

// A file where the folder should be is no asset folder.
TEST(AssetsLocation, AFileNamedLikeTheFolderIsPassedOver) {
    ScratchDirectory dir;
    const fs::path program = dir.path() / "games";
    fs::create_directories(program);
    std::ofstream((program / "assets").string()) << "not a folder";
    fs::create_directories(dir.path() / "share/games/mofuta");
    EXPECT_EQ(AssetsLocation::find(program.string(), kInstalled),
              (dir.path() / "share/games/mofuta").string());
}

// Moved elsewhere, the install is looked for beside its new place, and the folders looked at
// are named as plain paths for the message.
TEST(AssetsLocation, TheCandidatesFollowTheProgramWhereverItIs) {
    EXPECT_EQ(AssetsLocation::candidates("/opt/game/games", kInstalled),
              (std::vector<std::string>{"/opt/game/games/assets", "/opt/game/share/games/mofuta"}));
}
