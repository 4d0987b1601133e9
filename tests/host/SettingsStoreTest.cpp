/*
 * Drives engine::SettingsStore against real files, each test in scratch directories of its own.
 * Most tests plant raw bytes, open a store on them, and compare both what the store answers and
 * what then lies on disk: the file itself and the ".unreadable" copies beside it. Opening another
 * store on the same path plays the part of a later launch, since it can know only what was
 * written. The last two tests also touch state shared by the whole process, the writable directory
 * and the write listener, and put it back before they end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "host/ScratchDirectory.h"

using engine::SettingsStore;

namespace {

// The temporary stream is closed at the end of the statement, so the bytes are in the file before
// a store opens it. Old contents are replaced.
void writeRaw(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A missing file reads as an empty string here, so the tests check with std::filesystem::exists
// when absence is what matters.
std::string readRaw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(HostSettingsStore, MissingFileReadsAsEmptyAndWritesReadBack) {
    ScratchDirectory dir;
    const std::string path = dir.file("settings.json");
    {
        SettingsStore store(path);
        EXPECT_FALSE(store.hasKey("savedata"));
        EXPECT_EQ(store.getStringForKey("savedata"), "");
        EXPECT_EQ(store.getStringForKey("savedata", "fallback"), "fallback");
        EXPECT_FALSE(std::filesystem::exists(path));  // reading creates nothing
    }
    // Save data is JSON holding escaped JSON; keep quotes, backslashes, newlines, UTF-8 and
    // NUL bytes exactly.
    const std::string tricky = std::string("{\"a\":\"[\\\"a01\\\"]\"}\n渋谷区\t") + '\0' + "end";
    {
        SettingsStore store(path);
        // The value has a NUL in the middle, so it comes back whole only if its length is carried
        // along rather than taken from a terminator.
        EXPECT_TRUE(store.setStringForKey("savedata", tricky));
        EXPECT_TRUE(store.setStringForKey("other", "1"));
        EXPECT_TRUE(store.setStringForKey("other", "2"));
    }
    SettingsStore reopened(path);
    EXPECT_EQ(reopened.getStringForKey("savedata"), tricky);
    EXPECT_EQ(reopened.getStringForKey("other"), "2");
    // A finished write leaves no temporary file behind.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    EXPECT_EQ(reopened.getSetAsidePath(), "");
}

TEST(HostSettingsStore, UnreadableFileIsKeptAsideNeverOverwritten) {
    const std::string cases[] = {
        "{\"savedata\":\"{\\\"syscoinNum\\\":\\\"12",  // torn in the middle
        "",                                            // empty file
        "[\"savedata\"]",                              // not an object
        "{\"savedata\":\"x\"} trailing",               // garbage after the object
    };
    for (const std::string& contents : cases) {
        SCOPED_TRACE(contents);
        ScratchDirectory dir;
        const std::string path = dir.file("settings.json");
        writeRaw(path, contents);

        SettingsStore store(path);
        EXPECT_EQ(store.getStringForKey("savedata"), "");
        // An assertion, because the next line reads from this path. For the empty-file case it is
        // also the check that tells a copy from no copy, as both would read back as "".
        ASSERT_NE(store.getSetAsidePath(), "");
        EXPECT_EQ(readRaw(store.getSetAsidePath()), contents);

        // Setting the old file aside leaves the store usable: the new value goes to the original
        // path and the copy stays untouched.
        EXPECT_TRUE(store.setStringForKey("savedata", "new"));
        EXPECT_EQ(readRaw(store.getSetAsidePath()), contents);
        EXPECT_EQ(SettingsStore(path).getStringForKey("savedata"), "new");
    }
}

TEST(HostSettingsStore, NestingDeeperThanAnyStoreIsUnreadableAndKeptAside) {
    // Two hundred thousand levels would run a recursive parser off the stack.
    for (const std::string& open : {std::string("["), std::string("{\"a\":")}) {
        SCOPED_TRACE(open);
        std::string contents = "{\"savedata\":\"x\",\"deep\":";
        // Nothing closes these levels, so the parser has to give up on the way down.
        for (int i = 0; i < 200000; ++i) contents += open;
        ScratchDirectory dir;
        const std::string path = dir.file("settings.json");
        writeRaw(path, contents);
        SettingsStore store(path);
        // The string ahead of the deep member is not rescued: the file is refused as a whole,
        // unlike one whose odd member can be read past.
        EXPECT_FALSE(store.hasKey("savedata"));
        ASSERT_NE(store.getSetAsidePath(), "");
        EXPECT_EQ(readRaw(store.getSetAsidePath()), contents);
    }
}

TEST(HostSettingsStore, AValueThatIsNoStringCostsOnlyItselfAndIsWrittenBackAsItStood) {
    // Each odd member's JSON text as the file holds it.
    const std::string odds[] = {"12", "1e999", "-1e400", R"({"a":[1,true,null]})",
                                "[123456789012345678901234567890e999]",
                                // Spaces inside the value are part of it.
                                R"({ "v" : [ 1 , 2.50 ] })", "null", "false"};
    for (const std::string& odd : odds) {
        SCOPED_TRACE(odd);
        ScratchDirectory dir;
        const std::string path = dir.file("settings.json");
        // The odd member stands between strings, so reading "savedata" and "after" shows that
        // parsing picks up at the right place behind it.
        const std::string contents =
            R"({"before":"1","odd":)" + odd + R"(,"savedata":"kept","after":"2"})";
        writeRaw(path, contents);
        SettingsStore store(path);
        EXPECT_EQ(store.getStringForKey("savedata"), "kept");
        EXPECT_EQ(store.getStringForKey("before"), "1");
        EXPECT_EQ(store.getStringForKey("after"), "2");
        // For a key whose value is no string the caller's default is returned, although hasKey
        // reports the key as present.
        EXPECT_EQ(store.getStringForKey("odd", "none"), "none");
        EXPECT_TRUE(store.hasKey("odd"));
        // The file as it was is copied beside it, once however often it is read.
        EXPECT_EQ(store.getSetAsidePath(), path + ".unreadable");
        EXPECT_EQ(SettingsStore(path).getSetAsidePath(), "");
        EXPECT_EQ(readRaw(path), contents);

        ASSERT_TRUE(store.setStringForKey("after", "3"));
        EXPECT_EQ(readRaw(path + ".unreadable"), contents);
        // The member must return as the same text, not as a parsed number: 1e999 is beyond a
        // double's range, and 2.50 could come back as 2.5.
        EXPECT_NE(readRaw(path).find(R"("odd":)" + odd), std::string::npos) << readRaw(path);
        // Each later launch reads the odd member back from the file written since: it was
        // kept aside already, so no further copy is made however the strings change.
        for (const char* value : {"4", "5"}) {
            SettingsStore next(path);
            // The first pass reads the "3" stored above and writes "4"; the second reads that "4"
            // and writes "5".
            EXPECT_EQ(next.getStringForKey("after"), value == std::string("4") ? "3" : "4");
            EXPECT_EQ(next.getSetAsidePath(), "");
            ASSERT_TRUE(next.setStringForKey("after", value));
            EXPECT_NE(readRaw(path).find(R"("odd":)" + odd), std::string::npos);
        }
        EXPECT_FALSE(std::filesystem::exists(path + ".unreadable.1"));
    }
}

TEST(HostSettingsStore, AnotherOddMemberIsKeptAsideAgainAndAStringReplacesOne) {
    ScratchDirectory dir;
    const std::string path = dir.file("settings.json");
    const std::string first = R"({"savedata":"a","odd":1})";
    writeRaw(path, first);
    // This store copies the file to ".unreadable" because of the odd member, then rewrites it, so
    // that name is taken when the next file is planted.
    SettingsStore(path).setStringForKey("savedata", "b");
    // The same odd member with another beside it: a file not kept before.
    const std::string second = R"({"savedata":"b","odd":1,"other":[2]})";
    writeRaw(path, second);
    SettingsStore store(path);
    EXPECT_EQ(store.getSetAsidePath(), path + ".unreadable.1");
    EXPECT_EQ(readRaw(path + ".unreadable"), first);
    EXPECT_EQ(readRaw(path + ".unreadable.1"), second);

    // A string stored under an odd member's key takes its place; the copy still holds it.
    ASSERT_TRUE(store.setStringForKey("odd", "now a string"));
    const SettingsStore reread(path);
    EXPECT_EQ(reread.getStringForKey("odd"), "now a string");
    // The replaced member is gone from the file, while "other", which nobody set, is still written
    // back as it stood.
    EXPECT_EQ(readRaw(path).find(R"("odd":1)"), std::string::npos);
    EXPECT_NE(readRaw(path).find(R"("other":[2])"), std::string::npos);
}

TEST(HostSettingsStore, HalfASurrogatePairReadsAsTheReplacementCharacter) {
    // The expected strings are split after \xBD because b and A are hex digits and would otherwise
    // be read as part of the escape. In the second case the lone half is followed by another
    // escape, which must still give its own A.
    const struct {
        std::string contents;
        std::string expected;
        // A mended value is not what the file holds: the file is then copied beside it.
        bool mended;
    } cases[] = {
        {R"({"savedata":"a\ud800b"})",
         "a\xEF\xBF\xBD"
         "b",
         true},
        {R"({"savedata":"a\ud800\u0041"})",
         "a\xEF\xBF\xBD"
         "A",
         true},
        // A whole pair stays itself; an escaped backslash is no escape.
        {R"({"savedata":"\ud83d\ude00 \\ud800"})", "\xF0\x9F\x98\x80 \\ud800", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contents);
        ScratchDirectory dir;
        const std::string path = dir.file("settings.json");
        writeRaw(path, c.contents);
        SettingsStore store(path);
        EXPECT_EQ(store.getStringForKey("savedata"), c.expected);
        // The copy is made exactly when reading changed the value, since the next write would lose
        // the original escape.
        EXPECT_EQ(std::filesystem::exists(path + ".unreadable"), c.mended);
        if (c.mended) EXPECT_EQ(readRaw(path + ".unreadable"), c.contents);
    }
}

// The second value is not reachable through the store, so the copy is what preserves it.
TEST(HostSettingsStore, ARepeatedKeyReadsItsFirstValueAndTheFileIsCopiedAside) {
    ScratchDirectory dir;
    const std::string path = dir.file("settings.json");
    const std::string contents = R"({"savedata":"first","savedata":"second"})";
    writeRaw(path, contents);
    SettingsStore store(path);
    EXPECT_EQ(store.getStringForKey("savedata"), "first");
    EXPECT_EQ(readRaw(path + ".unreadable"), contents);
}

TEST(HostSettingsStore, AFileReadWholeIsNotCopied) {
    ScratchDirectory dir;
    const std::string path = dir.file("settings.json");
    // The inner JSON is an ordinary string to the store; its escaped quotes are no reason for a
    // copy.
    writeRaw(path, R"({"a":"1","savedata":"{\"syscoinNum\":\"5\"}"})");
    EXPECT_EQ(SettingsStore(path).getSetAsidePath(), "");
    EXPECT_FALSE(std::filesystem::exists(path + ".unreadable"));
}

TEST(HostSettingsStore, SecondUnreadableFileGetsItsOwnName) {
    ScratchDirectory dir;
    const std::string path = dir.file("settings.json");
    writeRaw(path, "first{");
    std::string firstAside = SettingsStore(path).getSetAsidePath();
    // Replaces the file at the same path, so a fixed name for the copy would overwrite the first
    // one.
    writeRaw(path, "second{");
    std::string secondAside = SettingsStore(path).getSetAsidePath();
    ASSERT_NE(firstAside, "");
    ASSERT_NE(secondAside, "");
    EXPECT_NE(firstAside, secondAside);
    EXPECT_EQ(readRaw(firstAside), "first{");
    EXPECT_EQ(readRaw(secondAside), "second{");
}

TEST(HostSettingsStore, FailedWriteIsReportedAndKeepsTheValueInMemory) {
    ScratchDirectory dir;
    // The folder does not exist and the store does not create it, which makes the write fail.
    SettingsStore store(dir.file("no-such-folder/settings.json"));
    EXPECT_FALSE(store.setStringForKey("savedata", "kept"));
    EXPECT_EQ(store.getStringForKey("savedata"), "kept");
}

TEST(HostSettingsStore, SharedStoreFollowsTheWritableDirectory) {
    ScratchDirectory first;
    ScratchDirectory second;
    auto& files = engine::FileUtils::getInstance();

    files.setWritablePath(first.path().string());
    EXPECT_TRUE(SettingsStore::getInstance().setStringForKey("savedata", "in first"));
    EXPECT_EQ(SettingsStore::getInstance().getFilePath(), first.file("settings.json"));

    files.setWritablePath(second.path().string());
    // The shared store now looks into the second directory, where nothing was saved; the value
    // from the first must not carry over.
    EXPECT_EQ(SettingsStore::getInstance().getStringForKey("savedata"), "");

    files.setWritablePath(first.path().string());
    EXPECT_EQ(SettingsStore::getInstance().getStringForKey("savedata"), "in first");
    files.setWritablePath("");  // back to the default
}

TEST(HostSettingsStore, AWriteThatDidNotLastFailsWithItsReasonUntilOneLasts) {
    ScratchDirectory dir;
    const std::string path = dir.file("settings.json");
    std::string notLasting = "the browser's storage is full";
    std::vector<std::string> told;
    // The listener is called with the path written and answers with the reason the write did not
    // last, or an empty string when it did. It is set for the class, not for one store, and
    // captures this test's locals by reference.
    SettingsStore::setWriteListener([&](const std::string& written) {
        told.push_back(written);
        return notLasting;
    });
    SettingsStore store(path);
    EXPECT_FALSE(store.setStringForKey("savedata", "1"));
    EXPECT_EQ(store.getLastWriteError(), "the browser's storage is full");
    EXPECT_EQ(store.getStringForKey("savedata"), "1");  // kept in memory for the next try
    notLasting.clear();
    EXPECT_TRUE(store.setStringForKey("savedata", "2"));
    EXPECT_EQ(store.getLastWriteError(), "");
    // Has to happen before those locals go out of scope. The checks above are EXPECTs, so a
    // failing one does not skip it.
    SettingsStore::setWriteListener(nullptr);
    // One call for each attempt, the refused one included.
    EXPECT_EQ(told, (std::vector<std::string>{path, path}));
    EXPECT_EQ(SettingsStore(path).getStringForKey("savedata"), "2");
}
