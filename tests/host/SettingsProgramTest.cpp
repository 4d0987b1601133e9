#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "host/GameProgram.h"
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

// Start, the opening story run on with the key held, its how-to page tapped away, the back key
// to the title (its picture taken), then Start again to the field (its texts taken), and the
// game sent to the background, which saves it.
constexpr const char* kToTheTitleAndTheFieldAgain =
    "tap 313 645\nwait 2\nkey enter down\nwait 8\nkey enter up\nwait 1\ntap 320 568\nwait 1\n"
    "key back\nwait 2\nscreenshot title.png\ntap 313 645\nwait 2\ntexts field.txt\n"
    "background\n";

// The same road in `language`, the settings opened on the title; `pickTheOther` switches the
// language row there. Its data folder is `run`'s.
int runTheRoad(const ScriptedProgramRun& run, const ScratchDirectory& scripts,
               const std::string& language, bool pickTheOther, std::string& output) {
    const std::string pick = pickTheOther ? "settings-key down\nsettings-key down\n"
                                            "settings-key down\nsettings-key down\n"
                                            "settings-key right\n"
                                          : "";
    const std::string script =
        writeScript(scripts, language + (pickTheOther ? "-pick.txt" : ".txt"),
                    "wait 1\nsettings\n" + pick + "settings-key close\nwait 0.5\n" +
                        "screenshot picked.png\n" + kToTheTitleAndTheFieldAgain);
    return runGameProgram("--headless --seed 7 --start-time 1767225600 --area " +
                              std::string(ScriptedProgramRun::kArea) + " --lang " + language +
                              " --data-dir " + run.dataDir() + " --script " + script,
                          output);
}

}  // namespace

TEST(SettingsProgram, ALanguagePickedDuringTheRunTakesOverAtTheNextTitleAndTheSaveStaysAsItWas) {
    ScratchDirectory scripts;
    ScriptedProgramRun switched, english, japanese;
    std::string output;
    // --lang starts the run in English; the pick in the settings takes over from the title.
    ASSERT_EQ(runTheRoad(switched, scripts, "en", /*pickTheOther=*/true, output), 0) << output;
    ASSERT_EQ(runTheRoad(english, scripts, "en", false, output), 0) << output;
    ASSERT_EQ(runTheRoad(japanese, scripts, "ja", false, output), 0) << output;
    auto file = [](const ScriptedProgramRun& run, const char* name) {
        return readRaw(run.dataDir() + name);
    };
    ASSERT_FALSE(file(english, "title.png").empty());
    ASSERT_NE(file(english, "title.png"), file(japanese, "title.png"));
    // The title shown when the language was picked stays as it was drawn.
    EXPECT_EQ(file(switched, "picked.png"), file(english, "picked.png"));
    // The title made afterwards is drawn from the Japanese pictures (its words are pictures),
    // and the field after it speaks Japanese.
    EXPECT_EQ(file(switched, "title.png"), file(japanese, "title.png"));
    ASSERT_NE(file(english, "field.txt"), file(japanese, "field.txt"));
    EXPECT_EQ(file(switched, "field.txt"), file(japanese, "field.txt"));
    EXPECT_NE(file(switched, "field.txt").find("\"回復\""), std::string::npos)
        << file(switched, "field.txt");
    // The game's save holds no language: byte for byte the one of the same road unswitched.
    const std::string save = file(english, "settings.json");
    ASSERT_FALSE(save.empty());
    EXPECT_EQ(file(switched, "settings.json"), save);
    EXPECT_EQ(HostSettings(switched.dataDir()).language(), "ja");
}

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
