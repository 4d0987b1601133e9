#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "gameserver/GameServer.h"
#include "host/GameProgram.h"
#include "host/ScratchDirectory.h"
#include "host/StoredPlayer.h"
#include "scenes/field/FieldDecoration.h"
#include "scenes/fieldviews/ServedDecoration.h"

// Each answer of the server takes 300 ms of real time while the script's waits take almost
// none: the run still sees every reply, and every decoration picture reaches its file.
TEST(NetSlowServerRun, AScriptedRunStoresEveryDecorationPictureOfASlowServer) {
    ScratchDirectory dir;
    const std::string dataDir = dir.file("data");
    std::filesystem::create_directories(dataDir);
    ASSERT_TRUE(storeSave(dataDir, playerPastTheStory()));

    GameServer server;
    ServedDecoration::addPictures(server);
    server.setAnswerDelay(std::chrono::milliseconds(300));
    ASSERT_GT(server.start(), 0);

    const std::string script = dir.file("run.txt");
    std::ofstream(script) << "wait 1\n"
                             "tap 313 645\n"  // the title's start button
                             "wait 3\n";
    std::string output;
    ASSERT_EQ(runGameProgram("--headless --seed 7 --area 渋谷区 --server " + server.getBaseUrl() +
                                 " --data-dir " + dataDir + " --script " + script,
                             output),
              0)
        << output;
    for (const char* file : {FieldDecoration::kFieldImageFile, FieldDecoration::kCenterImageFile,
                             FieldDecoration::kSnowPatternFile}) {
        EXPECT_TRUE(std::filesystem::exists(dataDir + "/" + file)) << file << "\n" << output;
    }
}
