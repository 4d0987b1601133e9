#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "gameserver/GameServer.h"
#include "host/GameProgram.h"
#include "host/ScratchDirectory.h"
#include "host/StoredPlayer.h"
#include "scenes/field/FieldDecoration.h"
#include "scenes/fieldviews/ServedDecoration.h"

// The server's centre picture is a 215-byte PNG whose chunk claims more bytes than are left,
// once enough to stop the game for good: the headless game refuses it, says so, and goes on
// stepping its frames to the end of the script.
TEST(NetHostilePictureRun, APictureWhoseChunkRunsPastItsEndIsRefusedAndTheRunGoesOn) {
    std::ifstream in(std::string(MOFUTA_TEST_SOURCE_DIR) +
                         "/fuzz/regressions/picture/chunk-longer-than-the-bytes-left.png",
                     std::ios::binary);
    const std::string hostile{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_EQ(hostile.size(), 215u);

    ScratchDirectory dir;
    const std::string dataDir = dir.file("data");
    std::filesystem::create_directories(dataDir);
    ASSERT_TRUE(storeSave(dataDir, playerPastTheStory()));
    // The server's own decoration (shown today) with the hostile file as its centre picture.
    GameServer server;
    ServedDecoration::addPictures(server);
    server.addPicture(GameServer::kDecoCenterPicture, hostile);
    ASSERT_GT(server.start(), 0);

    const std::string script = dir.file("run.txt");
    std::ofstream(script) << "wait 1\n"
                             "tap 313 645\n"  // the title's start button
                             "wait 10\n";
    std::string output;
    ASSERT_EQ(runGameProgram("--headless --seed 7 --area 渋谷区 --server " + server.getBaseUrl() +
                                 " --data-dir " + dataDir + " --script " + script,
                             output),
              0)
        << output;
    EXPECT_NE(output.find("mofuta: the picture " + server.getBaseUrl() + "zabbo/" +
                          GameServer::kDecoCenterPicture + " was refused (damaged picture"),
              std::string::npos)
        << output;
    // The other two pictures of the decoration arrived and were kept.
    EXPECT_TRUE(std::filesystem::exists(dataDir + "/" + FieldDecoration::kFieldImageFile));
    EXPECT_TRUE(std::filesystem::exists(dataDir + "/" + FieldDecoration::kSnowPatternFile));
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/" + FieldDecoration::kCenterImageFile));
}
