#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/nodes/Label.h"
#include "engine/platform/SettingsStore.h"
#include "save/SaveData.h"
#include "scenes/field/FieldScene.h"
#include "scenes/field/FieldTestWorld.h"
#include "ui/FieldCommentPastLayer.h"
#include "ui/GameSysCommentView.h"
#include "util/LocalizedString.h"

// A save that does not reach the disk is told to the player and tried again; what was stored
// before stays as it was.

namespace {

namespace fs = std::filesystem;

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// How many bubbles on the field say that the game could not be saved.
int saveFailureComments(FieldScene* field) {
    auto* feed =
        dynamic_cast<FieldCommentPastLayer*>(field->getChildByTag(FieldScene::kTagComment));
    if (feed == nullptr) return 0;
    int count = 0;
    for (GameSysCommentView* view : feed->getCommentViews()) {
        auto* label =
            static_cast<engine::Label*>(view->getChildByTag(GameSysCommentView::kLabelTag));
        count += label->getString() == LocalizedString("FieldSaveFailed", "?");
    }
    return count;
}

}  // namespace

TEST(FieldSceneSaveFailure, AFailedSaveIsToldOnTheFieldAndTriedAgainAtTheNextSave) {
    FieldTestWorld world;
    world.skipStory();
    const std::string storeFile = world.scratch.file("settings.json");
    // Every write goes through this temporary name first: while a folder holds it, no write
    // can happen, for any user (a full disk fails the same way).
    const fs::path blocker = storeFile + ".tmp";

    world.enterField(world.stage());
    world.steps(1);
    const std::string stored = fileText(storeFile);
    ASSERT_FALSE(stored.empty());

    fs::create_directory(blocker);
    world.save().syscoinNum = 777;
    testing::internal::CaptureStderr();
    FieldScene* field = world.enterField(world.stage());
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("could not be saved"), std::string::npos) << told;
    EXPECT_NE(told.find(storeFile), std::string::npos) << told;
    EXPECT_EQ(fileText(storeFile), stored);

    world.steps(1);
    EXPECT_EQ(saveFailureComments(field), 1);
    world.steps(100);
    EXPECT_EQ(saveFailureComments(field), 0);  // told once, not at every step

    // Going to the background fails as well and is told when the field runs again.
    testing::internal::CaptureStderr();
    world.app.applicationDidEnterBackground();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("could not be saved"), std::string::npos);
    world.app.applicationWillEnterForeground();
    world.steps(1);
    EXPECT_EQ(saveFailureComments(field), 1);

    // Once the disk takes writes again, the next save stores the whole game.
    fs::remove(blocker);
    world.app.applicationDidEnterBackground();
    world.app.applicationWillEnterForeground();
    EXPECT_EQ(engine::SettingsStore(storeFile).getStringForKey(SaveData::kStoreKey),
              world.save().convertToJsonString());
    world.steps(100);
    EXPECT_EQ(saveFailureComments(field), 0);
}
