/*
 * Checks that settings survive from one HostSettings object to the next through a file in a
 * scratch folder, and what becomes of damaged files and values. The tests write or read that file
 * directly where the exact bytes matter, and otherwise go through the setters and a second reader.
 * The last test needs no file: it feeds typed town names straight to the function that accepts or
 * refuses them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/HostSettings.h"
#include "host/ScratchDirectory.h"

namespace {

// The slash is needed because the tests append the file name directly to this result.
std::string folderOf(const ScratchDirectory& dir) {
    return dir.path().string() + "/";
}

void write(const std::string& path, const std::string& contents) {
    // The unnamed stream closes with this statement, so the whole file is there before a
    // HostSettings reads it.
    std::ofstream(path, std::ios::binary) << contents;
}

std::string readRaw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

}  // namespace

TEST(HostSettings, ChoicesHoldForTheNextReaderOfTheSameFolder) {
    ScratchDirectory dir;
    {
        HostSettings settings(folderOf(dir));
        EXPECT_EQ(settings.musicPercent(), 100);
        EXPECT_FALSE(settings.language());
        EXPECT_FALSE(settings.town());
        EXPECT_TRUE(settings.setMusicPercent(30));
        EXPECT_TRUE(settings.setEffectsPercent(140));  // clamped
        EXPECT_TRUE(settings.setMuted(true));
        EXPECT_TRUE(settings.setFullScreen(true));
        EXPECT_TRUE(settings.setLanguage("ja"));
        // A refused language must leave the earlier choice alone: the second reader still finds
        // "ja".
        EXPECT_FALSE(settings.setLanguage("fr"));
        EXPECT_TRUE(settings.setTown("世田谷区"));
    }
    HostSettings again(folderOf(dir));
    EXPECT_EQ(again.musicPercent(), 30);
    EXPECT_EQ(again.effectsPercent(), 100);
    EXPECT_TRUE(again.isMuted());
    EXPECT_TRUE(again.isFullScreen());
    EXPECT_EQ(again.language(), "ja");
    EXPECT_EQ(again.town(), "世田谷区");
    // Muted, both levels are silent whatever the volumes say.
    EXPECT_EQ(again.musicLevel(), 0.0f);
    EXPECT_EQ(again.effectsLevel(), 0.0f);
    // Muting hides the volumes without changing them, so the stored 30 comes back as 0.3 and the
    // clamped 100 as 1.0.
    again.setMuted(false);
    EXPECT_FLOAT_EQ(again.musicLevel(), 0.3f);
    EXPECT_FLOAT_EQ(again.effectsLevel(), 1.0f);
}

TEST(HostSettings, AnUnreadableFileIsKeptAsideAndTheDefaultsApply) {
    struct Case {
        const char* what;
        std::string contents;
    };
    // The last two are well-formed JSON and are refused for their limits alone. The long one wraps
    // kMaxFileBytes letters in 11 more bytes, which puts it just over the size allowed.
    const Case cases[] = {
        {"not JSON", "musicVolume=30"},
        {"a torn object", R"({"musicVolume":"30","effe)"},
        {"nested too deep",
         R"({"town":"港区","x":)" + std::string(40, '[') + std::string(40, ']') + "}"},
        {"longer than a settings file",
         R"({"town":")" + std::string(HostSettings::kMaxFileBytes, 'a') + R"("})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDirectory dir;
        const std::string path = folderOf(dir) + HostSettings::kFileName;
        write(path, c.contents);
        HostSettings settings(folderOf(dir));
        EXPECT_EQ(settings.setAsidePath(), path + ".unreadable");
        // No setter has run yet, so the original bytes are kept before a new choice can write over
        // them.
        EXPECT_EQ(readRaw(path + ".unreadable"), c.contents);
        EXPECT_EQ(settings.musicPercent(), 100);
        EXPECT_FALSE(settings.town());
        // The next choice makes a good file again; the kept one stays.
        EXPECT_TRUE(settings.setMusicPercent(50));
        // A second reader is opened while the first still lives, so the choice must be on disk
        // once the setter has returned.
        EXPECT_EQ(HostSettings(folderOf(dir)).musicPercent(), 50);
        EXPECT_EQ(readRaw(path + ".unreadable"), c.contents);
    }
}

TEST(HostSettings, AValueThatCannotBeReadCostsOnlyItself) {
    ScratchDirectory dir;
    const std::string path = folderOf(dir) + HostSettings::kFileName;
    write(path, R"({"musicVolume":"loud","effectsVolume":"-20","muted":"maybe",)"
                R"("fullScreen":"on","language":"fr","town":"港区\u0007"})");
    HostSettings settings(folderOf(dir));
    EXPECT_TRUE(settings.setAsidePath().empty());
    EXPECT_EQ(settings.musicPercent(), 100);
    // "-20" is a number and is clamped to 0, whereas "loud" is none and leaves the music at its
    // default of 100.
    EXPECT_EQ(settings.effectsPercent(), 0);
    EXPECT_FALSE(settings.isMuted());
    EXPECT_TRUE(settings.isFullScreen());
    EXPECT_FALSE(settings.language());
    EXPECT_FALSE(settings.town());
}

TEST(HostSettings, ATownIsANameWithoutBlanksAroundItOrControlsOrBrokenCharacters) {
    struct Case {
        std::string typed;
        std::optional<std::string> town;
    };
    // The limit counts bytes, not characters: a name of exactly kMaxTownBytes passes, and one byte
    // more is refused, not shortened. A blank inside a name is kept, while those around it are
    // trimmed.
    const Case cases[] = {
        {"世田谷区", "世田谷区"},
        {"  Shibuya ", "Shibuya"},
        {"\xE3\x80\x80港区\xE3\x80\x80", "港区"},  // ideographic blanks
        {"New York", "New York"},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"港\n区", std::nullopt},
        {"\xFF\xFE", std::nullopt},
        {"\xE6\xB8", std::nullopt},      // a character cut short
        {"\xC0\xAF", std::nullopt},      // an overlong '/'
        {"\xED\xA0\x80", std::nullopt},  // half a surrogate pair
        {std::string(HostSettings::kMaxTownBytes, 'a'),
         std::string(HostSettings::kMaxTownBytes, 'a')},
        {std::string(HostSettings::kMaxTownBytes + 1, 'a'), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(HostSettings::townFromInput(c.typed), c.town);
    }
}
