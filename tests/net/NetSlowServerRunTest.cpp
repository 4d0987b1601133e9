#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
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
    const std::string dataDir = dataFolderWithSave(dir, playerPastTheStory());
    ASSERT_FALSE(dataDir.empty());

    GameServer server;
    ServedDecoration::addPictures(server);
    server.setAnswerDelay(std::chrono::milliseconds(300));
    ASSERT_GT(server.start(), 0);

    std::string output;
    ASSERT_EQ(runToTheField(dataDir, server.getBaseUrl(), 3, output), 0) << output;
    for (const char* file : {FieldDecoration::kFieldImageFile, FieldDecoration::kCenterImageFile,
                             FieldDecoration::kSnowPatternFile}) {
        EXPECT_TRUE(std::filesystem::exists(dataDir + "/" + file)) << file << "\n" << output;
    }
}
