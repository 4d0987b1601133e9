#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/CommandLine.h"

namespace {

// Turns a map into the lookup function that CommandLine expects. The map is captured by value,
// because the function is used after this call has returned.
CommandLine::Environment environment(std::map<std::string, std::string> values) {
    return [values](const std::string& name) -> std::optional<std::string> {
        auto it = values.find(name);
        // An unknown name gives no value at all, which is not the same as a variable that is set
        // but empty.
        if (it == values.end()) return std::nullopt;
        return it->second;
    };
}

// Parses with no variables set, so only the arguments decide the result.
CommandLine parse(const std::vector<std::string>& args) {
    return CommandLine(args, environment({}));
}

// Gives every value option something other than its default, so an option that is read but not
// stored would be noticed.
TEST(EngineCommandLineTest, ReadsEveryOption) {
    CommandLine line = parse({"--headless",
                              "--script",
                              "s.txt",
                              "--data-dir",
                              "/tmp/d",
                              "--assets",
                              "/a",
                              "--lang",
                              "ja",
                              "--screen",
                              "768x1024",
                              "--seed",
                              "42",
                              "--area",
                              "渋谷区",
                              "--server",
                              "http://127.0.0.1:8080",
                              "--start-time",
                              "1700000000",
                              "--renderer",
                              "software"});
    // Stops here if parsing failed and prints the reason, since the checks below would then say
    // little.
    ASSERT_TRUE(line.ok()) << line.error();
    const LaunchOptions& o = line.options();
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scriptPath, "s.txt");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assetsDir, "/a");
    EXPECT_EQ(o.lang, "ja");
    EXPECT_EQ(o.screenWidth, 768);
    EXPECT_EQ(o.screenHeight, 1024);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.area, "渋谷区");
    EXPECT_EQ(o.server, "http://127.0.0.1:8080");
    EXPECT_EQ(o.startTime, 1700000000);
    EXPECT_EQ(o.rendering, engine::WindowRendering::Software);
    EXPECT_EQ(parse({"--renderer", "accelerated"}).options().rendering,
              engine::WindowRendering::Accelerated);
}

// Seed and start time have no default value; they read as not set. Asking for help is kept apart
// from the options and has its own query.
TEST(EngineCommandLineTest, DefaultsWithoutOptions) {
    CommandLine line = parse({});
    ASSERT_TRUE(line.ok());
    EXPECT_FALSE(line.options().headless);
    EXPECT_EQ(line.options().screenWidth, 640);
    EXPECT_EQ(line.options().screenHeight, 1136);
    EXPECT_FALSE(line.options().seed);
    EXPECT_FALSE(line.options().startTime);
    EXPECT_EQ(line.options().rendering, engine::WindowRendering::Automatic);
    EXPECT_FALSE(line.wantsHelp());
    EXPECT_TRUE(parse({"--help"}).wantsHelp());
}

// Pairs each bad command line with its exact message, which names the option and repeats the
// refused value. "-1" is taken as the value of --seed and refused as a number, and "12x" fails
// because the whole text must be a number. "0x100" is read as width 0 and height 100, not as a
// hexadecimal number. The last two cases show that --headless and --script are accepted only
// together.
TEST(EngineCommandLineTest, RejectsUnknownOptionsAndBadValues) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"stray"}, "unknown option stray"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-1"}, "--seed takes a whole number, not -1"},
        {{"--seed", "12x"}, "--seed takes a whole number, not 12x"},
        {{"--lang", "fr"}, "--lang takes ja or en, not fr"},
        {{"--screen", "640"}, "--screen takes WIDTHxHEIGHT in pixels, not 640"},
        {{"--screen", "0x100"}, "--screen takes WIDTHxHEIGHT in pixels, not 0x100"},
        {{"--server", "ftp://x"}, "--server takes an http:// or https:// URL, not ftp://x"},
        {{"--start-time", "soon"}, "--start-time takes seconds since the epoch, not soon"},
        {{"--renderer", "opengl"}, "--renderer takes software or accelerated, not opengl"},
        {{"--headless"}, "--headless needs --script FILE"},
        {{"--script", "s.txt"}, "--script needs --headless"},
    };
    for (const Case& c : cases) {
        CommandLine line = parse(c.args);
        EXPECT_FALSE(line.ok()) << c.args.front();
        EXPECT_EQ(line.error(), c.error);
    }
}

// LC_ALL and LC_MESSAGES both win over LANG, and the first one set decides alone: with LC_ALL at
// en_US, a Japanese LANG is not looked at. Only a Japanese locale gives "ja"; German, or no
// variable at all, gives "en".
TEST(EngineCommandLineTest, LanguageFollowsTheFirstLocaleVariableSet) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* lang;
    };
    const std::vector<Case> cases = {
        {{}, "en"},
        {{{"LANG", "ja_JP.UTF-8"}}, "ja"},
        {{{"LANG", "de_DE.UTF-8"}}, "en"},
        {{{"LC_ALL", "en_US.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, "en"},
        {{{"LC_MESSAGES", "ja_JP"}, {"LANG", "C"}}, "ja"},
        {{{"LC_ALL", ""}, {"LANG", "ja_JP.UTF-8"}}, "ja"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommandLine({}, environment(c.env)).options().lang, c.lang);
    }
    // An explicit --lang beats the locale.
    EXPECT_EQ(CommandLine({"--lang", "en"}, environment({{"LANG", "ja_JP"}})).options().lang, "en");
}

}  // namespace

namespace {

// The directory after --demo is optional. Here the next argument is another option, so it is not
// taken for a directory and the demo plays in the window. The language stays empty unless --lang
// is given, where a normal launch would fill it from the locale.
TEST(EngineCommandLineTest, DemoPlaysInTheWindowOrHeadlessIntoAGallery) {
    CommandLine window = parse({"--demo", "--renderer", "software"});
    ASSERT_TRUE(window.ok()) << window.error();
    EXPECT_TRUE(window.options().lang.empty()) << "the road's own language, not the locale's";
    EXPECT_EQ(parse({"--demo", "--lang", "en"}).options().lang, "en");
    EXPECT_TRUE(window.options().demo);
    EXPECT_FALSE(window.options().headless);
    EXPECT_TRUE(window.options().demoGalleryDir.empty());
    // A gallery directory implies headless mode, so both spellings must lead to the same options.
    // No script is needed here, unlike a headless launch without the demo.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--demo", "/tmp/g"},
          std::vector<std::string>{"--headless", "--demo", "/tmp/g"}}) {
        CommandLine gallery = parse(args);
        ASSERT_TRUE(gallery.ok()) << gallery.error();
        EXPECT_TRUE(gallery.options().headless);
        EXPECT_EQ(gallery.options().demoGalleryDir, "/tmp/g");
    }
}

// Options that would change the demo's data, seed, area or script are refused, with and without a
// gallery directory. The last case fails for another reason: a headless demo needs a directory to
// write to.
TEST(EngineCommandLineTest, DemoRefusesWhatWouldChangeItsRoad) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--demo", "--data-dir", "/home/me"}, "--data-dir"},
        {{"--demo", "/tmp/g", "--seed", "3"}, "--seed"},
        {{"--demo", "--area", "港区"}, "--area"},
        {{"--demo", "--script", "s.txt"}, "--script"},
        {{"--headless", "--demo"}, "gallery"},
    };
    for (const auto& [args, named] : cases) {
        CommandLine line = parse(args);
        EXPECT_FALSE(line.ok()) << named;
        // Looks only for the telling word in the message, so the rest of the wording may change
        // without breaking the test.
        EXPECT_NE(line.error().find(named), std::string::npos) << line.error();
    }
}

}  // namespace
