#include <gtest/gtest.h>

#include <filesystem>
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
    const std::string hostile = ServedDecoration::pngWithAChunkPastItsEnd();
    ASSERT_EQ(hostile.size(), 215u);

    ScratchDirectory dir;
    const std::string dataDir = dataFolderWithSave(dir, playerPastTheStory());
    ASSERT_FALSE(dataDir.empty());
    // The server's own decoration (shown today) with the hostile file as its centre picture.
    GameServer server;
    ServedDecoration::addPictures(server);
    server.addPicture(GameServer::kDecoCenterPicture, hostile);
    ASSERT_GT(server.start(), 0);

    std::string output;
    ASSERT_EQ(runToTheField(dataDir, server.getBaseUrl(), 10, output), 0) << output;
    EXPECT_NE(output.find("mofuta: the picture " + server.getBaseUrl() + "zabbo/" +
                          GameServer::kDecoCenterPicture + " was refused (damaged picture"),
              std::string::npos)
        << output;
    // The other two pictures of the decoration arrived and were kept.
    EXPECT_TRUE(std::filesystem::exists(dataDir + "/" + FieldDecoration::kFieldImageFile));
    EXPECT_TRUE(std::filesystem::exists(dataDir + "/" + FieldDecoration::kSnowPatternFile));
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/" + FieldDecoration::kCenterImageFile));
}
