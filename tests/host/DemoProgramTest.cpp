// `mofuta --demo DIR` through the program itself, and the milestone lines it takes its
// pictures at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/headless/HeadlessRunner.h"
#include "host/DemoRoad.h"
#include "host/GameProgram.h"
#include "host/MilestoneCommand.h"
#include "host/ScratchDirectory.h"
#include "host/ScriptRunner.h"

namespace fs = std::filesystem;

namespace {

// Reads the bytes unchanged. A file that can't be opened gives an empty string, so a missing index
// shows up as failed searches in it.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The milestone names of the shipped road, in order.
std::vector<std::string> roadMilestones() {
    std::ifstream road(std::string(MOFUTA_TEST_ASSET_DIR) + "/" + DemoRoad::kScriptAsset);
    std::vector<std::string> names;
    // Takes the name only from a line that starts with the command and goes on to a quoted
    // caption: `milestone shop-2 "The shop"` gives "shop-2". Indented or commented-out lines don't
    // match.
    const std::regex milestone(R"(^milestone ([a-z0-9-]+) ")");
    std::smatch match;
    for (std::string line; std::getline(road, line);) {
        // `match` points into `line`, so the name is copied out before the next line is read.
        if (std::regex_search(line, match, milestone)) names.push_back(match[1]);
    }
    return names;
}

}  // namespace

// Headless, the demo writes a numbered picture at each milestone of its road and an index of
// them, from a data folder of its own under the temporary directory that it removes again.
TEST(DemoProgram, TheGalleryHoldsAPictureOfEveryMilestoneAndTheDataFolderIsGone) {
    ScratchDirectory dir;
    const fs::path temporary = dir.path() / "tmp";
    fs::create_directories(temporary);
    const fs::path gallery = dir.path() / "gallery";
    std::string output;
    ASSERT_EQ(runGameProgram("--demo " + gallery.string(), output, "TMPDIR=" + temporary.string()),
              0)
        << output;

    const std::vector<std::string> names = roadMilestones();
    ASSERT_GE(names.size(), 30u);
    const std::string index = readFile(gallery / "index.html");
    for (size_t i = 0; i < names.size(); ++i) {
        char number[4];
        std::snprintf(number, sizeof number, "%02zu", i + 1);
        const std::string file = std::string(number) + "-" + names[i] + ".png";
        EXPECT_GT(fs::file_size(gallery / file), 1000u) << file;
        EXPECT_NE(index.find("src=\"" + file + "\""), std::string::npos) << file;
        const std::string texts =
            readFile(gallery / (std::string(number) + "-" + names[i] + ".txt"));
        EXPECT_EQ(texts.rfind("# screen 640x1136:", 0), 0u) << file;
    }
    // The road's first story line is read off its picture's texts.
    EXPECT_NE(readFile(gallery / "03-opening-story.txt").find("ざっぼ「ふぅ〜、ええ天気やなぁ。"),
              std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(gallery), fs::directory_iterator()),
              static_cast<long>(2 * names.size()) + 1);
    EXPECT_TRUE(fs::is_empty(temporary)) << "the demo's data folder is left behind";
}

TEST(MilestoneCommand, NamesThatCouldLeaveTheGalleryOrHaveNoCaptionAreRefused) {
    engine::HeadlessRunner runner;
    ScriptRunner script(runner);
    std::vector<std::string> seen;
    MilestoneCommand::registerWith(script, [&](const MilestoneCommand::Milestone& m) {
        seen.push_back(m.name + "|" + m.captionIn("en") + "|" + m.captionIn("ja"));
        return ScriptOutcome::proceed();
    });
    for (const char* bad : {"milestone ../up \"x\"", "milestone Title \"x\"", "milestone a/b \"x\"",
                            "milestone title", "milestone \"\" \"x\"",
                            "milestone a-very-long-name-that-goes-on-and-on-and-on \"x\""}) {
        std::ostringstream errors;
        EXPECT_FALSE(script.load(bad, "test", errors)) << bad;
        EXPECT_NE(errors.str().find("milestone NAME"), std::string::npos) << errors.str();
    }
    std::ostringstream errors;
    EXPECT_FALSE(script.load("milestone shop \"a\" \"b\" \"c\"", "test", errors));
    ASSERT_TRUE(
        script.load("milestone shop-2 \"The shop <again>\"\nmilestone shop-3 \"Shop\" "
                    "\"ショップ\"",
                    "test", errors))
        << errors.str();
    EXPECT_EQ(script.run(errors), 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"shop-2|The shop <again>|The shop <again>",
                                              "shop-3|Shop|ショップ"}));
}

// The window's title and the gallery show each milestone's caption in the game's language:
// every one of the road has both, and neither names the game's internal ids ("ev01", "a01").
TEST(DemoRoadCaptions, EveryMilestoneHasBothLanguagesAndNoInternalIds) {
    std::ifstream road(std::string(MOFUTA_TEST_ASSET_DIR) + "/" + DemoRoad::kScriptAsset);
    const std::regex milestone(R"re(^milestone ([a-z0-9-]+) "([^"]+)" "([^"]+)"$)re");
    const std::regex internalId(R"((^|[^A-Za-z0-9])[a-z]{1,2}[0-9]{2}([^0-9]|$))");
    int captioned = 0;
    for (std::string line; std::getline(road, line);) {
        if (!line.starts_with("milestone ")) continue;
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, milestone)) << line;
        EXPECT_FALSE(std::regex_search(match[2].str(), internalId)) << line;
        EXPECT_FALSE(std::regex_search(match[3].str(), internalId)) << line;
        ++captioned;
    }
    EXPECT_EQ(captioned, static_cast<int>(roadMilestones().size()));
}
