/*
 * Runs the whole game without a window and drives its shop for the tests. The constructor chooses
 * the directories, launches the game and marks the opening events and how-to pages as finished. A
 * test then sets up its holdings, calls enterShop() and acts through select() and tapButton().
 * Those two, like tile() and centreOf(), go through the scene pointer that enterShop() fills, so
 * it has to be called first. Outcomes are read from the save or from the calls recorded by the
 * silent audio backend.
 */
#include "scenes/shop/ShopTestWorld.h"

#include <gtest/gtest.h>

#include "data/ItemData.h"
#include "data/MainData.h"
#include "data/ShopItemData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "save/SaveData.h"
#include "save/UsableItem.h"
#include "scenes/shop/ShopItemListItemView.h"
#include "scenes/shop/ShopItemListLayer.h"
#include "scenes/shop/ShopScene.h"

engine::HeadlessRunner::Settings ShopTestWorld::settings(engine::Size screen) {
    engine::HeadlessRunner::Settings settings;
    settings.frameSize = screen;
    settings.startTime = 1767225600;  // 2026-01-01 00:00 UTC
    settings.seed = 7;
    return settings;
}

ShopTestWorld::ShopTestWorld(engine::Size screen) : runner(settings(screen)) {
    // Both directories are set before the launch, so the game already starts on the scratch
    // directory and the test assets.
    engine::FileUtils::getInstance().setWritablePath(scratch.path().string());
    engine::FileUtils::getInstance().setResourceRoot(MOFUTA_TEST_ASSET_DIR);
    EXPECT_TRUE(runner.launch(app));
    runner.stepFrame();
    for (const char* id : {"ev01", "ev02", "ev03", "ev04", "ev05", "ev06"}) {
        save().availableEventIDList.insert(id);
        save().finishedEventIDList.insert(id);
    }
    save().finishedHowto.insert({"0", "1", "4", "5", "6"});
    // Forgets what the launch itself played, so that timesPlayed() counts from here on.
    if (auto* recorder = engine::AudioEngine::getInstance().getSilentBackend()) {
        recorder->clearCalls();
    }
}

ShopTestWorld::~ShopTestWorld() {
    engine::AudioEngine::getInstance().stopBackgroundMusic();
}

void ShopTestWorld::hold(const std::string& itemId, int count) {
    UsableItem* item = save().getUsableItem(itemId);
    if (item == nullptr) {
        item = new UsableItem();
        item->itemID = itemId;
        save().usableItems.push_back(item);
    }
    // The count is set, not added: hold("w2", 2) gives 2 whatever was held before.
    item->count = count;
    save().availableItemIDList.insert(itemId);
}

int ShopTestWorld::held(const std::string& itemId) const {
    const UsableItem* item = app.saveData->getUsableItem(itemId);
    return item != nullptr ? item->count : -1;
}

ShopScene* ShopTestWorld::enterShop() {
    scene = ShopScene::create();
    scene->initScene();
    engine::Director::getInstance().replaceScene(scene);
    runner.stepFrame();
    runner.advance(0.5);
    return scene;
}

ShopItemListItemView* ShopTestWorld::tile(const std::string& entryId) const {
    for (ShopItemListItemView* view : scene->getItemList()->getItemViews()) {
        if (view->getShopItem()->serialId == entryId) return view;
    }
    return nullptr;
}

void ShopTestWorld::select(const std::string& entryId) {
    ShopItemListItemView* view = tile(entryId);
    // A fatal assertion leaves only this function. The calling test goes on, with nothing selected
    // by this call.
    ASSERT_NE(view, nullptr) << entryId;
    scene->getItemList()->showSelector(view);
    scene->selectItem(view);
}

engine::Vec2 ShopTestWorld::centreOf(int tag) const {
    const engine::Node* node = scene->getChildByTag(tag);
    const engine::Size& size = node->getContentSize();
    // The point is half the size in the node's own coordinates, (100, 40) for a child of 200 by
    // 80, and is then converted to the world.
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

void ShopTestWorld::tapButton(int tag) {
    runner.tap(centreOf(tag));
}

void ShopTestWorld::steps(int count) {
    // Widened before multiplying, so a large count does not overflow an int. Five steps run 30
    // frames.
    runner.stepFrames(static_cast<int64_t>(count) * kFramesPerStep);
}

int ShopTestWorld::timesPlayed(const std::string& file) const {
    int count = 0;
    for (const engine::AudioCall& call :
         engine::AudioEngine::getInstance().getSilentBackend()->getCalls()) {
        if (call.kind == engine::AudioCall::Kind::PlayEffect && call.file == file) ++count;
    }
    return count;
}
