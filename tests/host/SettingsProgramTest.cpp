#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "host/HostSettings.h"
#include "host/ScratchDirectory.h"
#include "host/ScriptedProgramRun.h"

namespace {

std::string writeScript(const ScratchDirectory& dir, const std::string& name,
                        const std::string& text) {
    std::ofstream(dir.file(name)) << text;
    return dir.file(name);
}

std::string readRaw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

// The title's start button: the field asks where the player is as it opens.
constexpr const char* kToTheField = "wait 1\ntap 313 645\nwait 2\n";

}  // namespace

TEST(SettingsProgram, TheSettingsHoldAcrossARestartAndADamagedFileIsKeptAside) {
    ScriptedProgramRun run;
    ScratchDirectory scripts;
    const std::string path = run.dataDir() + HostSettings::kFileName;
    std::ofstream(path) << "{\"musicVolume\": 3";
    std::string output;
    // Music down three steps; effects down one; muted.
    ASSERT_EQ(run.run(writeScript(scripts, "first.txt",
                                  "settings\nsettings-key left\nsettings-key left\n"
                                  "settings-key left\nsettings-key down\nsettings-key left\n"
                                  "settings-key down\nsettings-key enter\nquit\n"),
                      output),
              0)
        << output;
    EXPECT_NE(output.find(path + ".unreadable"), std::string::npos) << output;
    EXPECT_EQ(readRaw(path + ".unreadable"), "{\"musicVolume\": 3");
    // The next start goes on from there: one step further down is 60, not 90.
    std::string nextOutput;
    ASSERT_EQ(run.run(writeScript(scripts, "second.txt", "settings\nsettings-key left\nquit\n"),
                      nextOutput),
              0)
        << nextOutput;
    EXPECT_EQ(nextOutput.find(".unreadable"), std::string::npos) << nextOutput;
    HostSettings stored(run.dataDir());
    EXPECT_EQ(stored.musicPercent(), 60);
    EXPECT_EQ(stored.effectsPercent(), 90);
    EXPECT_TRUE(stored.isMuted());
}

TEST(SettingsProgram, AFirstStartWithoutAnAreaAsksForTheTownAndTheNextStartRemembersIt) {
    ScriptedProgramRun run;
    ScratchDirectory scripts;
    std::string output;
    ASSERT_EQ(run.runWithoutArea(
                  writeScript(scripts, "first.txt",
                              std::string("town-prompt\n") + kToTheField +
                                  "type 世田谷区\nsettings-key enter\nwait 3\nbackground\n"),
                  output),
              0)
        << output;
    std::unique_ptr<SaveData> player = run.storedPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_NE(player->getFieldStageDataByAreaName("世田谷区"), nullptr);
    {
        HostSettings remembered(run.dataDir());
        EXPECT_EQ(remembered.town(), "世田谷区");
        // The player changes it in the settings.
        ASSERT_TRUE(remembered.setTown("目黒区"));
    }

    // Asked again, the player would say another town: the field takes the one remembered,
    // and nothing asks.
    ASSERT_EQ(
        run.runWithoutArea(writeScript(scripts, "second.txt",
                                       std::string("town-prompt\n") + kToTheField +
                                           "type 港区\nsettings-key enter\nwait 3\nbackground\n"),
                           output),
        0)
        << output;
    player = run.storedPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getFieldStageDataByAreaName("港区"), nullptr);
    EXPECT_NE(player->getFieldStageDataByAreaName("目黒区"), nullptr);
}
