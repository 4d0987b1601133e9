/*
 * Follows a decoration from a local server into the look of the field scene. The server address
 * goes into the global launch options before a field is entered; the first field fetches the data
 * and pictures, and fields entered later that day are built with them. Background textures are
 * compared by pointer, which relies on the texture cache giving the same object for the same path.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/nodes/Sprite.h"
#include "engine/render/TextureCache.h"
#include "gameserver/GameServer.h"
#include "host/LaunchOptions.h"
#include "save/DecoData.h"
#include "save/SaveData.h"
#include "scenes/field/FieldBgLayer.h"
#include "scenes/field/FieldDecoration.h"
#include "scenes/field/FieldScene.h"
#include "scenes/field/FieldTestWorld.h"
#include "scenes/fieldviews/ServedDecoration.h"
#include "util/DuvUtils.h"

namespace {

// The game, told to talk to a local game server that serves a decoration for today only.
class FieldViewsDecoratedField : public ::testing::Test {
  protected:
    // The game is already launched when this body runs, because the world is a member. The address
    // therefore has to be in place before a test enters its first field.
    FieldViewsDecoratedField() {
        ServedDecoration::addPictures(server);
        ServedDecoration::serve(server, "winter", DuvUtils::getFormattedDate());
        server.start();
        LaunchOptions options = LaunchOptions::current();
        options.server = server.getBaseUrl();
        LaunchOptions::setCurrent(options);
        world.skipStory();
    }
    // This body runs before the members are destroyed, so the save data can still be reached. The
    // address is taken out of the global options so that later tests do not call a server that is
    // gone.
    ~FieldViewsDecoratedField() override {
        LaunchOptions options = LaunchOptions::current();
        options.server.reset();
        LaunchOptions::setCurrent(options);
        delete world.save().getDecoData();
        world.save().setDecoData(nullptr);
    }

    // Lets the field's requests and the pictures come in.
    bool waitForDecoration() {
        // The game clock is virtual but the server answers in real time, so each frame also sleeps
        // 1 ms. The limit of 3000 turns lets a missing decoration end in false instead of a hang.
        for (int frame = 0; frame < 3000; ++frame) {
            world.runner.stepFrame();
            const DecoData* deco = world.save().getDecoData();
            if (deco != nullptr && deco->isCorrectDecoData()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    static engine::Texture2D* backgroundOf(FieldScene* field) {
        return static_cast<engine::Sprite*>(
                   field->getChildByTag(FieldScene::kTagBg)->getChildByTag(FieldBgLayer::kTagImage))
            ->getTexture();
    }

    GameServer server;
    FieldTestWorld world;
};

TEST_F(FieldViewsDecoratedField, TheDownloadedDecorationDressesTheNextFieldOnItsDayOnly) {
    FieldScene* first = world.enterField(world.stage());
    ASSERT_TRUE(waitForDecoration());
    // The first field was built before the download, so it keeps the built-in background even
    // though the data is now complete.
    EXPECT_EQ(backgroundOf(first),
              engine::TextureCache::getInstance().addImage("system/field_main_bg01.png"));
    EXPECT_EQ(first->getChildByTag(FieldScene::kTagSnowLayer), nullptr);

    FieldScene* decorated = world.enterField(world.stage(), FieldScene::kEntryShop);
    EXPECT_EQ(backgroundOf(decorated),
              engine::TextureCache::getInstance().addImage(FieldDecoration::dueFieldImagePath()));
    ASSERT_NE(decorated->getChildByTag(FieldScene::kTagSnowLayer), nullptr);

    world.runner.moveClock(24 * 3600);
    FieldScene* nextDay = world.enterField(world.stage(), FieldScene::kEntryShop);
    EXPECT_EQ(backgroundOf(nextDay),
              engine::TextureCache::getInstance().addImage("system/field_main_bg01.png"));
    EXPECT_EQ(nextDay->getChildByTag(FieldScene::kTagSnowLayer), nullptr);
}

}  // namespace
