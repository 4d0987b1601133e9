// A script kept and played a few frames at a time, as a page plays it, ends in the same game as
// the same script played straight through.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "bridges/HostActivity.h"
#include "engine/core/WallClock.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/platform/FileUtils.h"
#include "host/DesktopHost.h"
#include "host/HeadlessScriptTarget.h"
#include "host/HostScriptCommands.h"
#include "host/QueuedScriptTarget.h"
#include "host/ScratchDirectory.h"
#include "host/ScriptRunner.h"
#include "host/WindowTestSupport.h"

namespace {

constexpr int64_t kStartTime = 1767225600;
constexpr uint64_t kSeed = 7;

// Start, the review prize away, the story's lines, a drag, time away and a trip to the
// background and back: every kind of work the queue keeps.
constexpr const char* kScript = R"(wait 0.5
tap 313 645
wait 1.5
tap 320 568
wait 1
tap 320 120
wait 0.4
touch began 100 300
wait 0.1
touch moved 150 280
touch ended 150 280
drag 100 300 200 260 0.1
scroll 320 568 2
key back
wait 0.3
clock +600
area 渋谷区
background
foreground
wait 1
background
)";

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Ending {
    std::string save;
    double clock = 0;
};

// Plays kScript in a fresh data folder; `queued` plays it through the queue, `piece` frames at
// a time with the gate closed at every third call.
Ending play(const std::string& folder, bool queued, int64_t piece) {
    std::filesystem::create_directories(folder);
    engine::FileUtils::getInstance().setWritablePath(folder);
    engine::FileUtils::getInstance().setResourceRoot(MOFUTA_TEST_ASSET_DIR);
    std::ostringstream console;
    Ending ending;
    {
        GameApp app;
        app.setCurrentLanguageCode("ja");
        DesktopHost host({"渋谷区", /*launchBrowser=*/false}, console);
        HostActivity::setCurrent(&host);
        engine::HeadlessRunner::Settings settings;
        settings.startTime = static_cast<double>(kStartTime);
        settings.seed = kSeed;
        engine::HeadlessRunner runner(settings);
        EXPECT_TRUE(runner.launch(app));
        HeadlessScriptTarget straight(runner);
        int gateCalls = 0;
        QueuedScriptTarget queue(straight, [&gateCalls] { return ++gateCalls % 3 != 0; });
        ScriptRunner script(queued ? static_cast<ScriptTarget&>(queue) : straight);
        HostScriptCommands::registerWith(script, host);
        std::ostringstream errors;
        EXPECT_TRUE(script.load(kScript, "test", errors)) << errors.str();
        script.begin();
        std::optional<int> status;
        int rounds = 0;
        while (!(status = script.resume(errors))) {
            EXPECT_TRUE(queue.isBusy());
            EXPECT_LE(queue.play(piece), piece);
            ++rounds;
        }
        EXPECT_EQ(*status, 0) << errors.str();
        if (queued) EXPECT_GT(rounds, 20) << "the waits were played in pieces";
        ending.clock = engine::WallClock::getInstance().now();
        HostActivity::setCurrent(nullptr);
    }
    forgetTheGame();
    ending.save = readFile(folder + "/settings.json");
    return ending;
}

}  // namespace

TEST(HostQueuedScriptTarget, PlayedInPiecesTheScriptEndsInTheSameGameAsStraightThrough) {
    ScratchDirectory dir;
    forgetTheGame();
    const Ending straight = play(dir.file("straight"), false, 0);
    ASSERT_NE(straight.save.find("ev01"), std::string::npos) << "the story was reached";
    for (int64_t piece : {1, 7, 1000}) {
        SCOPED_TRACE(piece);
        const Ending queued = play(dir.file("queued-" + std::to_string(piece)), true, piece);
        EXPECT_EQ(queued.clock, straight.clock);
        EXPECT_EQ(queued.save, straight.save);
    }
    engine::WallClock::getInstance().useReal();
}
