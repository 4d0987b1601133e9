// The generated files match the manifest (every picture at its listed size, in each language it
// carries words for), and the generator is deterministic and rejects a bad manifest clearly.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AssetTestSupport.h"

namespace fs = std::filesystem;

namespace {

// One manifest line split at its bars. Field 0 is the kind, field 1 the file name and field 2 the
// size of a picture or the type of a sound; the later fields are mostly key=value settings.
struct Line {
    std::vector<std::string> fields;
    bool has(const std::string& prefix) const {
        for (auto& field : fields)
            if (field.rfind(prefix, 0) == 0) return true;
        return false;
    }
    // Matches the key together with its equals sign, so "ja" finds "ja=はい" and returns "はい", but
    // not a longer key that begins the same way. The first match wins. A missing key and an empty
    // value both give "", so has() is needed to tell them apart.
    std::string setting(const std::string& key) const {
        for (auto& field : fields)
            if (field.rfind(key + "=", 0) == 0) return field.substr(key.size() + 1);
        return "";
    }
};

// Keeps the lines of one kind that have at least three fields, which drops blank lines and
// comments. The order of the manifest is kept.
std::vector<Line> manifestLines(const std::string& kind) {
    std::ifstream file(fs::path(MOFUTA_SOURCE_ASSET_DIR) / "manifest.txt");
    std::vector<Line> lines;
    for (std::string text; std::getline(file, text);) {
        Line line;
        std::stringstream stream(text);
        for (std::string field; std::getline(stream, field, '|');) {
            // A field of spaces alone is handled too: the first search finds nothing and the erase
            // empties the field, then the second search gives npos, and npos + 1 wraps to 0, a
            // valid position in an empty string.
            field.erase(0, field.find_first_not_of(' '));
            field.erase(field.find_last_not_of(' ') + 1);
            line.fields.push_back(field);
        }
        if (line.fields.size() > 2 && line.fields[0] == kind) lines.push_back(line);
    }
    return lines;
}

TEST(AssetManifestTest, EveryPictureHasItsListedSizeInEachOfItsFolders) {
    auto pictures = manifestLines("picture");
    // An unreadable manifest yields no lines, and the loop below would then pass without checking
    // anything.
    ASSERT_GT(pictures.size(), 300u);
    for (auto& line : pictures) {
        const std::string& name = line.fields[1];
        SCOPED_TRACE(name);
        int width = 0, height = 0;
        ASSERT_EQ(std::sscanf(line.fields[2].c_str(), "%dx%d", &width, &height), 2);
        std::vector<std::string> folders{line.setting("dir").empty() ? "sd/cmn"
                                                                     : line.setting("dir")};
        // A picture with words exists once per language, so both language folders replace the
        // single folder chosen above, even if the line has a dir setting.
        if (line.has("ja=")) folders = {"sd/jpn", "sd/eng"};
        for (auto& folder : folders) {
            SDL_Surface* picture = IMG_Load((asset_test::root / folder / name).c_str());
            ASSERT_NE(picture, nullptr) << folder << ": " << IMG_GetError();
            EXPECT_EQ(picture->w, width) << folder;
            EXPECT_EQ(picture->h, height) << folder;
            SDL_FreeSurface(picture);
        }
    }
}

TEST(AssetManifestTest, PicturesWithWordsDifferBetweenTheLanguages) {
    for (auto& line : manifestLines("picture")) {
        // Words that are the same in both languages may give identical pictures, so such lines are
        // skipped.
        if (!line.has("ja=") || line.setting("ja") == line.setting("en")) continue;
        SCOPED_TRACE(line.fields[1]);
        EXPECT_NE(asset_test::readFile(asset_test::root / "sd/jpn" / line.fields[1]),
                  asset_test::readFile(asset_test::root / "sd/eng" / line.fields[1]));
    }
}

TEST(AssetManifestTest, TunesLoopForTenToTwentySecondsAndEffectsStayShort) {
    for (auto& line : manifestLines("sound")) {
        SCOPED_TRACE(line.fields[1]);
        auto size = fs::file_size(asset_test::root / "sd/cmn" / line.fields[1]);
        // Constant bit rates: 96 kbit/s for tunes, 64 kbit/s for effects and voices.
        double seconds = line.fields[2] == "tune" ? size / 12000.0 : size / 8000.0;
        // The length is worked out from the file size: 96 kbit/s is 12000 bytes a second, so a
        // tune of 180000 bytes counts as 15 seconds, and an effect of 4000 bytes at 8000 a second
        // as 0.5.
        if (line.fields[2] == "tune") {
            EXPECT_GT(seconds, 10);
            EXPECT_LT(seconds, 20);
        } else {
            EXPECT_GT(seconds, 0.08);
            EXPECT_LT(seconds, 2.0);
        }
    }
}

// Runs the real generator on small manifests inside a temporary directory. The process id in its
// name keeps test processes running side by side apart, and SetUp also clears what an interrupted
// run with the same id may have left.
class AssetGeneratorRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        work = fs::temp_directory_path() / ("assetgen-test-" + std::to_string(::getpid()));
        fs::remove_all(work);
        fs::create_directories(work);
    }
    void TearDown() override { fs::remove_all(work); }

    // Returns the raw status of std::system, which the tests compare with 0 only. Both
    // manifest.txt and errors.txt are overwritten by each call, so the error text has to be read
    // before the next one.
    int generate(const std::string& manifest, const std::string& output) {
        // The temporary stream is closed at the end of this statement, so the manifest is complete
        // on disk before the generator starts.
        std::ofstream(work / "manifest.txt") << manifest;
        std::string command = "'" MOFUTA_BINARY_DIR "/tools/assetgen/assetgen' '" +
                              (work / "manifest.txt").string() + "' '" + work.string() + "' '" +
                              (work / output).string() + "' '" MOFUTA_PICTURE_FONT "' 2>'" +
                              (work / "errors.txt").string() + "' >/dev/null";
        return std::system(command.c_str());
    }

    fs::path work;
};

TEST_F(AssetGeneratorRunTest, SameManifestGivesTheSameBytes) {
    const std::string manifest =
        "picture | system/button_ok02.png | 210x87 | button | colour=3c9c46 | ja=はい | en=Yes\n"
        "picture | enemy/witch_attack02.png | 120x120 | person | look=witch | form=evil | "
        "pose=attack | frame=2\n"
        "sound | voice/voice_nice01.mp3 | voice | say=ナイス！ | melody=excited\n";
    ASSERT_EQ(generate(manifest, "first"), 0);
    ASSERT_EQ(generate(manifest, "second"), 0);
    for (const char* file : {"sd/jpn/system/button_ok02.png", "sd/eng/system/button_ok02.png",
                             "sd/cmn/enemy/witch_attack02.png", "sd/cmn/voice/voice_nice01.mp3"}) {
        SCOPED_TRACE(file);
        std::string first = asset_test::readFile(work / "first" / file);
        // Two empty results would also compare equal, so the content is checked before the bytes.
        EXPECT_FALSE(first.empty());
        EXPECT_EQ(first, asset_test::readFile(work / "second" / file));
    }
    for (auto& item : fs::recursive_directory_iterator(work / "first"))
        EXPECT_NE(item.path().extension(), ".wav") << "scratch sound left behind: " << item.path();
}

TEST_F(AssetGeneratorRunTest, ARerunRemovesWhatTheManifestNoLongerMakes) {
    ASSERT_EQ(generate("picture | system/button_ok02.png | 21x9 | button | ja=はい | en=Yes\n"
                       "picture | dust/old01.png | 8x8 | soft\n",
                       "out"),
              0);
    ASSERT_TRUE(fs::exists(work / "out/sd/eng/system/button_ok02.png"));
    // A file the generator did not make, planted to show that the clean-up leaves foreign files in
    // the output directory alone.
    std::ofstream(work / "out/notes.txt") << "not the generator's";
    // The button loses its words: the English copy would otherwise hide the new common one.
    ASSERT_EQ(generate("picture | system/button_ok02.png | 21x9 | button\n", "out"), 0);
    EXPECT_TRUE(fs::exists(work / "out/sd/cmn/system/button_ok02.png"));
    EXPECT_FALSE(fs::exists(work / "out/sd/eng/system/button_ok02.png"));
    EXPECT_FALSE(fs::exists(work / "out/sd/jpn/system/button_ok02.png"));
    EXPECT_FALSE(fs::exists(work / "out/sd/cmn/dust/old01.png"));
    EXPECT_TRUE(fs::exists(work / "out/notes.txt"));
}

TEST_F(AssetGeneratorRunTest, RejectsBadLinesNamingTheLine) {
    struct Case {
        const char* manifest;
        const char* complaint;
    };
    const Case cases[] = {
        {"# fine\npicture | a.png | 10 | soft\n", "line 2"},
        {"picture | ../escape.png | 10x10 | soft\n", "inside the output"},
        {"picture | a.png | 10x10 | nosuchpainter\n", "no painter called nosuchpainter"},
        {"sound | a.mp3 | voice | say=町\n", "voice words must be kana"},
        {"sound | a.mp3 | voice | say=やった | melody=shouting\n",
         "no voice melody called shouting"},
        {"copy | a.txt | missing-source.txt\n", "missing"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.manifest);
        EXPECT_NE(generate(c.manifest, "out"), 0);
        EXPECT_NE(asset_test::readFile(work / "errors.txt").find(c.complaint), std::string::npos)
            << asset_test::readFile(work / "errors.txt");
    }
    EXPECT_FALSE(fs::exists(work / "escape.png"));
}

}  // namespace
