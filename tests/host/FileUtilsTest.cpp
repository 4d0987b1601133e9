/*
 * Checks how the shared file utilities turn names into full paths, read and remove files, and
 * choose the writable folder. The fixture fills two scratch folders, makes one the resource root
 * and puts the other last among the search paths, with one name present in two places. The
 * utilities are a process-wide singleton, so what a test sets would leak into the next one if
 * TearDown did not put it back. Expected paths are built from the scratch folders, independently
 * of the lookup under test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "host/ScratchDirectory.h"

using engine::FileUtils;
namespace fs = std::filesystem;

namespace {

// The stream is a temporary, so it is flushed and closed when the statement ends and the file is
// complete on return.
void writeFile(const fs::path& path, const std::string& contents) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

// Points the shared file utilities at a scratch resource root and puts everything back after.
class HostFileUtils : public testing::Test {
  protected:
    void SetUp() override {
        // Both values must be read before the first setter runs, or TearDown would restore the
        // scratch settings.
        previousRoot_ = files.getResourceRoot();
        previousPaths_ = files.getSearchPaths();
        files.setResourceRoot(root.path().string());
        writeFile(root.path() / "sda/cmn/system/title.png", "sda title");
        writeFile(root.path() / "sd/jpn/system/title.png", "jpn title");
        writeFile(root.path() / "sd/jpn/ja.lproj/Localizable.strings", "\"Key\" = \"値\";\n");
        // The length is given because the text holds a zero byte: built from the bare literal, the
        // string would end after "ID3" and no test would read past a zero.
        writeFile(root.path() / "sd/cmn/sound/se.mp3", std::string("ID3\0\x01", 5));
        writeFile(writable.path() / "deco_01.png", "downloaded");
        // Order decides: title.png is in the first two folders. The first three entries are
        // relative to the resource root, the last is absolute.
        files.setSearchPaths({"sda/cmn", "sd/jpn", "sd/cmn", writable.path().string()});
    }
    void TearDown() override {
        files.setResourceRoot(previousRoot_);
        files.setSearchPaths(previousPaths_);
        files.setWritablePath("");
    }

    FileUtils& files = FileUtils::getInstance();
    ScratchDirectory root;
    ScratchDirectory writable;

  private:
    std::string previousRoot_;
    std::vector<std::string> previousPaths_;
};

// Sets an environment variable (or unsets it, given nothing) for one scope.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
        // The value is copied, since the pointer from getenv need not stay good once setenv
        // changes the variable.
        if (const char* old = std::getenv(name)) previous_ = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        if (previous_) {
            ::setenv(name_, previous_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

  private:
    // Kept as a bare pointer, so the name must outlive this object; string literals do.
    const char* name_;
    std::optional<std::string> previous_;
};

}  // namespace

TEST_F(HostFileUtils, TheFirstSearchPathThatHasTheFileWins) {
    const std::string r = root.path().string() + "/";
    const std::pair<std::string, std::string> cases[] = {
        {"system/title.png", r + "sda/cmn/system/title.png"},  // in two paths: the first
        {"ja.lproj/Localizable.strings", r + "sd/jpn/ja.lproj/Localizable.strings"},
        {"sound/se.mp3", r + "sd/cmn/sound/se.mp3"},
        {"deco_01.png", writable.file("deco_01.png")},  // an absolute search path
        {"system/missing.png", ""},
        {"system", ""},  // a folder is not a file
        {"", ""},
        {writable.file("deco_01.png"), writable.file("deco_01.png")},  // absolute, as it stands
        {writable.file("nothing.png"), ""},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(files.fullPathForFilename(name), expected);
    }
}

TEST_F(HostFileUtils, ReadsFilesAsTheyAre) {
    EXPECT_EQ(files.getStringFromFile("ja.lproj/Localizable.strings"), "\"Key\" = \"値\";\n");
    EXPECT_EQ(files.getStringFromFile("system/title.png"), "sda title");
    EXPECT_EQ(files.getStringFromFile("system/missing.png"), "");
    EXPECT_EQ(files.getContents(files.fullPathForFilename("sound/se.mp3")),
              std::string("ID3\0\x01", 5));
    // A missing file gives nothing here, whereas getStringFromFile gives an empty string for it.
    EXPECT_EQ(files.getContents(root.file("missing")), std::nullopt);
}

TEST_F(HostFileUtils, ExistenceAndRemoval) {
    const std::string deco = writable.file("deco_01.png");
    EXPECT_TRUE(files.isFileExist(deco));
    EXPECT_FALSE(files.isFileExist(writable.path().string()));
    EXPECT_FALSE(files.isFileExist(""));
    EXPECT_TRUE(files.removeFile(deco));
    EXPECT_FALSE(files.isFileExist(deco));
    // The writable folder is also a search path, so the bare name must stop resolving too.
    EXPECT_EQ(files.fullPathForFilename("deco_01.png"), "");
    EXPECT_FALSE(files.removeFile(deco));
}

TEST_F(HostFileUtils, WritableDirectoryIsTheDataDirOrTheXdgDefaultAndIsCreated) {
    ScratchDirectory home;
    const std::string dataDir = home.file("given/data");
    struct Case {
        std::string dataDir;
        std::optional<std::string> xdgDataHome;
        std::string expected;
    };
    // A given folder wins over XDG_DATA_HOME, and the answer ends in one slash whether or not the
    // folder was given with one.
    const Case cases[] = {
        {dataDir, home.file("xdg"), dataDir + "/"},
        {dataDir + "/", std::nullopt, dataDir + "/"},
        {"", home.file("xdg"), home.file("xdg/mofuta/")},
        {"", std::nullopt, home.file(".local/share/mofuta/")},
        {"", "", home.file(".local/share/mofuta/")},  // set but empty counts as unset
    };
    // HOME points into the scratch folder so that the default location is not created in the
    // user's own home.
    ScopedEnvironment homeVariable("HOME", home.path().string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        ScopedEnvironment xdg("XDG_DATA_HOME", c.xdgDataHome);
        files.setWritablePath(c.dataDir);
        EXPECT_EQ(files.getWritablePath(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

// A relative --assets or --data-dir still gives full paths that resolve again as they stand.
TEST_F(HostFileUtils, RelativeFoldersGiveFullPathsThatResolveAgain) {
    fs::path previousDirectory = fs::current_path();
    // From the common parent, a bare folder name is a valid relative path. This needs both scratch
    // folders to have the same parent.
    fs::current_path(root.path().parent_path());
    files.setResourceRoot(root.path().filename().string());
    files.setWritablePath(writable.path().filename().string());
    // Going back before the lookups matters: a folder kept in relative form would now resolve
    // against the wrong directory.
    fs::current_path(previousDirectory);

    std::string title = files.fullPathForFilename("system/title.png");
    ASSERT_FALSE(title.empty());
    EXPECT_EQ(title.front(), '/');
    EXPECT_EQ(files.fullPathForFilename(title), title);
    EXPECT_EQ(files.getContents(title).value_or(""), "sda title");
    EXPECT_EQ(files.getWritablePath(), writable.path().string() + "/");
}
