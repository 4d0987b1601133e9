/*
 * Checks the helpers that trim and split text, and the table of localized strings that is filled
 * either from text in memory or from a language's file. The parsing cases feed the table directly;
 * the loading tests write real files and let the first lookup find them. Loading goes through the
 * shared `FileUtils`, whose resource root and search paths outlive a test, so a guard object saves
 * and restores them. The last test covers changing language on a table already in use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/FileUtils.h"
#include "host/TemporaryFolder.h"
#include "util/LocalizedStringTable.h"
#include "util/TextCutting.h"

namespace {

namespace fs = std::filesystem;

// Returns a `std::string` because the table is local: a pointer from `lookup` into its texts could
// not be used after the return.
std::string textOf(const std::string& fileText, const char* key) {
    LocalizedStringTable table;
    table.parse(fileText);
    // A fallback no entry could produce tells "missing" apart from "empty".
    return table.lookup(key, "<missing>", "en");
}

TEST(UtilTextCutting, TrimRemovesTheSetFromBothEnds) {
    // The second argument is a set of characters, not a word. The quotes and line feed at the ends
    // go, while the space between a and b stays.
    EXPECT_EQ(trim("  \"a b\"\n", " \"\n"), "a b");
    // A text made up only of characters of the set ends up empty.
    EXPECT_EQ(trim("\"\"  ", " \""), "");
    EXPECT_EQ(trim("abc", " "), "abc");
}

TEST(UtilTextCutting, SplitTrimsPiecesAndSkipsLeadingDelimiters) {
    using Pieces = std::vector<std::string>;
    // Blanks and both kinds of quotes are trimmed from the pieces, and a delimiter at the very end
    // adds no further piece.
    EXPECT_EQ(split(" \"a\" ;'b';", ";"), (Pieces{"a", "b"}));
    EXPECT_EQ(split(";;a", ";"), (Pieces{"a"}));
    // A blank between two delimiters is kept as an empty piece, unlike the delimiters at the
    // front, which yield none.
    EXPECT_EQ(split("a; ;b", ";"), (Pieces{"a", "", "b"}));
    EXPECT_EQ(split("a;  ", ";"), (Pieces{"a", ""}));
    EXPECT_EQ(split("", ";"), Pieces{});
}

TEST(UtilLocalizedStringTable, ParsesEntriesAsTheFileRulesSay) {
    struct Case {
        const char* name;
        std::string file;
        const char* key;
        std::string expected;
    };
    // The odd results fit cutting at semicolons and equals signs first and trimming quotes
    // afterwards. In the trailing quote case, trimming takes both the escaped quote and the
    // closing one, which leaves a lone backslash at the end.
    const std::vector<Case> cases = {
        {"line feed escape", "\"Hello\" = \"Line one\\nLine two\";", "Hello", "Line one\nLine two"},
        {"escaped quotes", "\"Q\" = \"say \\\"hi\\\" now\";", "Q", "say \"hi\" now"},
        {"trailing escaped quote loses its quote", "\"T\" = \"say \\\"hi\\\"\";", "T",
         "say \"hi\\"},
        {"equals cuts the text", "\"Eq\" = \"a=b\";", "Eq", "a"},
        {"first definition wins", "\"K\" = \"first\";\n\"K\" = \"second\";", "K", "first"},
        {"white space between entries", "\n\t\"A\"=\"x\";\r\n\r\n  \"B\"  =  \"y z\"  ;\n", "B",
         "y z"},
        {"last entry without semicolon", "\"A\" = \"x\";\n\"Last\" = \"end\"", "Last", "end"},
        {"no comment syntax", "// note\n\"C\" = \"c\";", "// note\n\"C", "c"},
        {"statement without equals is skipped", "junk;\"D\" = \"d\";", "junk", "<missing>"},
        {"unknown key", "\"A\" = \"x\";", "Nope", "<missing>"},
        {"an empty text leaves the key out", "\"E\" = \"\";", "E", "<missing>"},
        {"other escapes stay", "\"U\" = \"a\\tb\";", "U", "a\\tb"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textOf(c.file, c.key), c.expected) << c.name;
    }
}

// A resource root of its own (tests run side by side) with a strings file of each language,
// taken as the root while it lives.
struct StringsFolders {
    StringsFolders() {
        fs::create_directories(root / "ja.lproj");
        fs::create_directories(root / "en.lproj");
        // The unnamed stream closes at the end of the statement, so the file is complete on disk
        // before any lookup reads it.
        std::ofstream(root / "ja.lproj" / "Localizable.strings") << "\"Hi\" = \"こんにちは\";";
        std::ofstream(root / "en.lproj" / "Localizable.strings") << "\"Hi\" = \"Hello\";";
        files.setResourceRoot(root.string());
    }
    // Runs before the members are destroyed, so the shared root no longer points into the folder
    // when `folder` itself goes.
    ~StringsFolders() {
        files.setResourceRoot(savedRoot);
        files.setSearchPaths(savedPaths);
    }

    // The order of these members matters, as they are initialised from top to bottom: `root` needs
    // `folder`, and the saved values need `files`. They are all set before the constructor's body
    // changes the root.
    const TemporaryFolder folder{"mofuta-strings-"};
    const fs::path root = folder.path();
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string savedRoot = files.getResourceRoot();
    const std::vector<std::string> savedPaths = files.getSearchPaths();
};

}  // namespace

TEST(UtilLocalizedStringTable, LoadsTheLanguageFileThroughTheSearchPaths) {
    StringsFolders folders;
    const fs::path& root = folders.root;
    engine::FileUtils& files = folders.files;

    files.setSearchPaths({});
    LocalizedStringTable japanese;
    EXPECT_STREQ(japanese.lookup("Hi", "", "ja"), "こんにちは");
    // The paths were emptied just before, so this entry was added by the lookup itself.
    EXPECT_EQ(files.getSearchPaths(), std::vector<std::string>{"ja.lproj"});

    files.setSearchPaths({});
    LocalizedStringTable english;
    EXPECT_STREQ(english.lookup("Hi", "", "en"), "Hello");

    // Without a file every lookup answers its fallback and tries again next time,
    // without piling up search paths.
    fs::remove(root / "en.lproj" / "Localizable.strings");
    files.setSearchPaths({});
    LocalizedStringTable missing;
    const char* fallback = "fb";
    // Both sides are `const char*`, so this compares addresses: the caller's own pointer must come
    // back, not merely an equal text.
    EXPECT_EQ(missing.lookup("Hi", fallback, "en"), fallback);
    EXPECT_EQ(missing.lookup("Hi", fallback, "en"), fallback);
    EXPECT_TRUE(missing.isEmpty());
    // Two failed lookups leave a single entry.
    EXPECT_EQ(files.getSearchPaths(), std::vector<std::string>{"en.lproj"});
    std::ofstream(root / "en.lproj" / "Localizable.strings") << "\"Hi\" = \"Hello\";";
    // The same table object now finds the text, so the earlier failures were not remembered as a
    // finished load.
    EXPECT_STREQ(missing.lookup("Hi", fallback, "en"), "Hello");
}

TEST(UtilLocalizedStringTable, AForgottenTableReadsTheNextLanguageAndKeepsTheTextsHandedOut) {
    StringsFolders folders;
    folders.files.setSearchPaths({});
    LocalizedStringTable table;
    const char* english = table.lookup("Hi", "", "en");
    ASSERT_STREQ(english, "Hello");
    // The game sets the new language's search paths as it forgets the table.
    folders.files.setSearchPaths({});
    // Without this the table would still hold the English texts when Japanese is asked for.
    table.forget();
    EXPECT_STREQ(table.lookup("Hi", "", "ja"), "こんにちは");
    // Reads through the pointer taken before `forget`, so the old texts must stay in memory:
    // callers may still hold them.
    EXPECT_STREQ(english, "Hello");
}
