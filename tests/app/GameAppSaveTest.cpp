/*
 * Checks how a failing save is reported and how saving recovers. A plain file stands where a
 * parent directory is needed, so saveGame fails with a message on stderr and a failure flag; once
 * that file is removed, the same call succeeds and the stored text equals the live save data.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "save/SaveData.h"
#include "save/SaveTestWorld.h"

namespace fs = std::filesystem;

TEST(GameAppSave, ADataFolderThatCannotBeMadeFailsTheSaveUntilItCan) {
    SaveTestWorld world;
    // The data folder would have to be made below a plain file.
    const std::string plainFile = world.scratch.file("occupied");
    std::ofstream(plainFile) << "x";
    engine::FileUtils::getInstance().setWritablePath(plainFile + "/data");

    testing::internal::CaptureStderr();
    EXPECT_FALSE(world.app.saveGame());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("could not be saved"), std::string::npos);
    EXPECT_TRUE(world.app.takeUntoldSaveFailure());
    // Taking the flag clears it, so one failed save is reported once.
    EXPECT_FALSE(world.app.takeUntoldSaveFailure());

    fs::remove(plainFile);
    EXPECT_TRUE(world.app.saveGame());
    EXPECT_FALSE(world.app.takeUntoldSaveFailure());
    EXPECT_EQ(engine::SettingsStore(plainFile + "/data/settings.json")
                  .getStringForKey(SaveData::kStoreKey),
              world.save().convertToJsonString());
    // FileUtils is a singleton that outlives this test, so its path is set back.
    engine::FileUtils::getInstance().setWritablePath(world.scratch.path().string());
}
