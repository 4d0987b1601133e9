#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "data/MainData.h"
#include "data/ObjectLoader.h"
#include "engine/platform/FileUtils.h"
#include "host/BuildSettings.h"
#include "host/GameProgram.h"
#include "host/ScratchDirectory.h"
#include "save/AreaCleanRateData.h"
#include "save/SaveData.h"

namespace fs = std::filesystem;

namespace {

fs::path docsDir() {
    return fs::path(MOFUTA_SOURCE_DIR) / "docs";
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The README's script without its screenshots, which go to the source tree.
std::string scriptWithoutScreenshots() {
    return sourceScriptWithoutScreenshots("docs/collection.txt");
}

int runProgram(const std::string& scriptPath, const std::string& dataDir, std::string& output) {
    return runGameProgram("--headless --lang ja --seed 7 --start-time 1767225600 --data-dir " +
                              dataDir + " --script " + scriptPath,
                          output);
}

// Whether the file is a JPEG picture of the whole design screen that is not one flat colour.
bool isScreenCapture(const fs::path& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) return false;
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (picture == nullptr) return false;
    std::set<uint32_t> colours;
    for (int y = 0; y < picture->h; y += 37) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < picture->w; x += 23) colours.insert(row[x] & 0xF0F0F0);
    }
    const bool whole = picture->w == 640 && picture->h == 1136;
    SDL_FreeSurface(picture);
    return whole && colours.size() > 20 && readAll(path).rfind("\xFF\xD8\xFF", 0) == 0;
}

}  // namespace

// The README's round of both collection screens, through the program itself, with a player
// who has cleaned areas, set people free, won prizes and owns cards: the tabs, a card, and
// every share, twice on each service.
TEST(CollectionScriptedRun, BothScreensShareToTheOutboxAndReadyEachSharePrizeOnce) {
    ScratchDirectory dir;
    const fs::path dataDir = dir.path() / "data";
    fs::create_directories(dataDir);
    fs::copy_file(docsDir() / "collection-settings.json", dataDir / "settings.json");
    const std::string script = dir.file("collection.txt");
    std::ofstream(script) << scriptWithoutScreenshots();

    std::string output;
    ASSERT_EQ(runProgram(script, dataDir.string(), output), 0) << output;

    // Three tweets (two from the collection, one from the rare cards), each with its capture,
    // and two LINE texts.
    const fs::path outbox = dataDir / "outbox";
    std::set<std::string> posts;
    for (const auto& entry : fs::directory_iterator(outbox)) {
        posts.insert(entry.path().filename().string());
    }
    EXPECT_EQ(posts, (std::set<std::string>{"line-0001.txt", "line-0002.txt", "tweet-0001.jpg",
                                            "tweet-0001.txt", "tweet-0002.jpg", "tweet-0002.txt",
                                            "tweet-0003.jpg", "tweet-0003.txt"}));
    const std::string link = BuildSettings::kShareLink;
    for (const char* tweet : {"tweet-0001", "tweet-0002", "tweet-0003"}) {
        const std::string text = readAll(outbox / (std::string(tweet) + ".txt"));
        EXPECT_NE(text.find(" #モフタ "), std::string::npos) << tweet << ": " << text;
        EXPECT_EQ(text.substr(text.size() - link.size() - 1), "\n" + link) << tweet;
        EXPECT_TRUE(isScreenCapture(outbox / (std::string(tweet) + ".jpg"))) << tweet;
    }
    for (const char* line : {"line-0001.txt", "line-0002.txt"}) {
        const std::string text = readAll(outbox / line);
        EXPECT_GT(text.size(), link.size() + 1) << line;
        EXPECT_EQ(text.substr(text.size() - link.size() - 1), " " + link) << line;
        EXPECT_EQ(text.find('%'), std::string::npos) << line;
    }

    // The game saved as it went to the background: the share prizes wait for the field, each
    // once; what the player had is all still there.
    MainData master;
    master.init(640, 1136);
    ObjectLoader::loadMainData(&master);
    engine::FileUtils::getInstance().setWritablePath(dataDir.string());
    SaveData after(&master);
    ASSERT_TRUE(after.load());
    EXPECT_EQ(after.readyPrizeIDList, (std::set<std::string>{"s02", "s04"}));
    EXPECT_EQ(after.achievedPrizeIDList.size(), 9u);
    EXPECT_EQ(after.achievedCapsuleIDList.size(), 5u);
    EXPECT_EQ(after.defeatedEnemies.size(), 5u);
    ASSERT_EQ(after.cleanAreas.size(), 4u);
    EXPECT_EQ(after.cleanAreas[0]->areaName, "渋谷区");
    EXPECT_EQ(after.cleanAreas[0]->cleanRate, 1000);
}
