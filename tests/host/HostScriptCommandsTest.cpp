/*
 * Runs host script commands in a headless game and checks what reaches the scene or the save data.
 * ScriptedRun wires a recording scene, the desktop host and a script runner together, and its run
 * method loads a text and then plays it, so a test compares the scene's recorded calls with the
 * lines it wrote. The last test uses the real game instead, because tap counts live in its save
 * data. The writable path and the current host are global, so the order of setting up and taking
 * down matters.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "bridges/GyroSensorNativeBridge.h"
#include "engine/core/Director.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "host/DesktopHost.h"
#include "host/HostScriptCommands.h"
#include "host/RecordingScene.h"
#include "host/ScratchDirectory.h"
#include "host/ScriptRunner.h"
#include "save/SaveData.h"

namespace {

using Calls = std::vector<std::string>;

// A headless run with a recording scene, the desktop host and its script commands.
struct ScriptedRun {
    // Members are built in this order and destroyed in reverse: `console` must come before `host`,
    // and `runner` before `script`, which are constructed from them.
    ScratchDirectory dataDir;
    std::ostringstream console;
    engine::HeadlessRunner runner;
    DesktopHost host{{std::nullopt, false}, console};
    ScriptRunner script{runner};
    RecordingScene* scene = RecordingScene::create();

    ScriptedRun() {
        engine::FileUtils::getInstance().setWritablePath(dataDir.path().string());
        HostActivity::setCurrent(&host);
        HostScriptCommands::registerWith(script, host);
        engine::Director::getInstance().runWithScene(scene);
        runner.stepFrame();
    }
    // This body runs before the members are destroyed, so the file utilities let go of the folder
    // before it goes away.
    ~ScriptedRun() { engine::FileUtils::getInstance().setWritablePath(""); }

    // Loads and runs `text`; the errors of both, empty when it went through.
    std::string run(const std::string& text) {
        std::ostringstream errors;
        // A text that fails to load is not run, so its errors come from loading alone.
        if (script.load(text, "test.script", errors)) script.run(errors);
        return errors.str();
    }
};

}  // namespace

TEST(HostScriptCommands, EachCommandArrivesAsTheHostsCall) {
    ScriptedRun run;
    EXPECT_EQ(run.run("area 渋谷区\n"
                      "area \"Minato ku\"\n"
                      "area-error 5\n"
                      "gyro 0.5 -1 1.25\n"
                      "ad-finished\n"
                      "tweet-success\n"
                      "line-success\n"
                      "fb-success\n"),
              "");
    // The quotes keep "Minato ku" one argument, and the area error arrives as a location with an
    // empty name.
    EXPECT_EQ(run.scene->calls,
              (Calls{"location [渋谷区]", "location [Minato ku]", "location []",
                     "gyro 0.50 -1.00 1.25", "ad finished", "tweet", "line", "fb"}));
}

TEST(HostScriptCommands, GyroValuesHoldFromThenOnWhileTheGyroRuns) {
    ScriptedRun run;
    ASSERT_TRUE(GyroSensorNativeBridge::startGyroSystem(10));
    EXPECT_EQ(run.run("gyro 0 0 2.5\nwait 0.05\n"), "");
    // One gyro line gives four equal calls, since the values are reported again during the wait.
    // The number depends on the wait's length, so change them together.
    EXPECT_EQ(run.scene->calls, (Calls{"gyro 0.00 0.00 2.50", "gyro 0.00 0.00 2.50",
                                       "gyro 0.00 0.00 2.50", "gyro 0.00 0.00 2.50"}));
}

TEST(HostScriptCommands, MalformedLinesStopTheScriptBeforeItRuns) {
    const std::pair<std::string, std::string> cases[] = {
        {"area", "area NAME"},
        {"area a b", "area NAME"},
        {"area-error", "area-error CODE"},
        {"area-error two", "area-error CODE"},
        {"area-error 1.5", "area-error CODE"},
        {"gyro 1 2", "gyro X Y Z"},
        {"gyro 1 2 z", "gyro X Y Z"},
        {"tweet-success now", "tweet-success"},
        {"banner-tap 1", "banner-tap"},
    };
    for (const auto& [line, usage] : cases) {
        SCOPED_TRACE(line);
        ScriptedRun run;
        std::string errors = run.run("area early\n" + line + "\n");
        EXPECT_NE(errors.find("test.script:2: malformed line"), std::string::npos) << errors;
        EXPECT_NE(errors.find(usage), std::string::npos) << errors;
        EXPECT_EQ(run.scene->calls, Calls{});  // not even the good first line ran
    }
}

TEST(HostScriptCommands, AdTapsAreCountedByTheGameWithoutSaving) {
    ScratchDirectory dataDir;
    engine::FileUtils::getInstance().setWritablePath(dataDir.path().string());
    {
        // The inner block ends the game before the writable path is reset below.
        GameApp app;
        engine::HeadlessRunner runner;
        std::ostringstream console;
        DesktopHost host({std::nullopt, false}, console);
        ScriptRunner script(runner);
        HostScriptCommands::registerWith(script, host);
        ASSERT_TRUE(runner.launch(app));
        runner.stepFrame();
        // The counts are compared with these starting values, so the test does not depend on what
        // a new save holds.
        const int banners = app.saveData->bannerTupCount;
        const int interstitials = app.saveData->interstitialTupCount;
        // Read after launch, so anything the launch itself stored is already part of the
        // comparison.
        const std::string stored =
            engine::SettingsStore::getInstance().getStringForKey(SaveData::kStoreKey);

        std::ostringstream errors;
        ASSERT_TRUE(script.load("banner-tap\nbanner-tap\ninterstitial-tap\n", "ads", errors));
        EXPECT_EQ(script.run(errors), 0) << errors.str();
        EXPECT_EQ(app.saveData->bannerTupCount, banners + 2);
        EXPECT_EQ(app.saveData->interstitialTupCount, interstitials + 1);
        EXPECT_EQ(engine::SettingsStore::getInstance().getStringForKey(SaveData::kStoreKey),
                  stored);
    }
    engine::FileUtils::getInstance().setWritablePath("");
}
