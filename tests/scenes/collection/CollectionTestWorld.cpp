/*
 * Runs a launched game on the headless runner and gives tests short calls to open a scene, pass
 * time, tap a node and ask what is shown. The constructor sets folders and language before the
 * launch. Each open call creates a scene, initialises it, makes it the running one and steps a
 * frame, so a test can look at it at once. The recording host appends each request to a list and
 * answers with acceptsPosts.
 */
#include "scenes/collection/CollectionTestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/GamePrizeData.h"
#include "data/MainData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "scenes/collection/CollectionScene.h"
#include "scenes/collection/RareColleScene.h"

std::optional<bool> ShareRecordingHost::tweet(const std::string& message,
                                              const std::string& image) {
    std::error_code error;
    // With an error code a missing picture is recorded as no size instead of throwing.
    const uintmax_t bytes = std::filesystem::file_size(image, error);
    tweets.push_back({message, image, error ? std::nullopt : std::optional<uintmax_t>(bytes)});
    return acceptsPosts;
}

std::optional<bool> ShareRecordingHost::postToLineForText(const std::string& text) {
    lineTexts.push_back(text);
    return acceptsPosts;
}

engine::HeadlessRunner::Settings CollectionTestWorld::settingsFor(engine::Size screen) {
    engine::HeadlessRunner::Settings settings;
    settings.frameSize = screen;
    // A fixed seed makes random choices repeat from run to run.
    settings.seed = 7;
    return settings;
}

CollectionTestWorld::CollectionTestWorld(engine::Size screen, const char* language)
    : runner(settingsFor(screen)) {
    engine::FileUtils::getInstance().setWritablePath(dataDir.path().string());
    engine::FileUtils::getInstance().setResourceRoot(MOFUTA_TEST_ASSET_DIR);
    if (language != nullptr) app.setCurrentLanguageCode(language);
    EXPECT_TRUE(runner.launch(app));
    runner.stepFrame();
}

CollectionTestWorld::~CollectionTestWorld() {
    // The audio engine is a singleton that outlives this world, so music left on would play into
    // the next test.
    engine::AudioEngine::getInstance().stopBackgroundMusic();
}

std::string CollectionTestWorld::writablePath() const {
    return engine::FileUtils::getInstance().getWritablePath();
}

CollectionScene* CollectionTestWorld::openCollection() {
    CollectionScene* scene = CollectionScene::create();
    scene->initScene();
    engine::Director::getInstance().replaceScene(scene);
    runner.stepFrame();
    return scene;
}

RareColleScene* CollectionTestWorld::openRareCollection() {
    RareColleScene* scene = RareColleScene::create();
    scene->initScene();
    engine::Director::getInstance().replaceScene(scene);
    runner.stepFrame();
    return scene;
}

engine::Scene* CollectionTestWorld::runningScene() const {
    return engine::Director::getInstance().getRunningScene();
}

void CollectionTestWorld::steps(int count) {
    // Widened before multiplying, so a large count cannot overflow int; 25 steps are 150 frames.
    runner.stepFrames(static_cast<int64_t>(count) * kFramesPerStep);
}

engine::Vec2 CollectionTestWorld::worldCentre(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

void CollectionTestWorld::tapOn(const engine::Node* node) {
    runner.tap(worldCentre(node));
}

bool CollectionTestWorld::shows(const engine::Sprite* sprite, const std::string& picture) {
    // Compares textures by identity: a picture that the cache does not hold counts as not shown.
    const engine::Texture2D* texture =
        engine::TextureCache::getInstance().getTextureForKey(picture);
    return sprite != nullptr && texture != nullptr && sprite->getTexture() == texture;
}

std::string CollectionTestWorld::firstPrizeOfKind(int conditionType) const {
    for (const GamePrizeData* prize : app.mainData->prizes) {
        if (prize->conditionType == conditionType) return prize->serialId;
    }
    // Marks the test failed but does not stop it, so the caller goes on with an empty id.
    ADD_FAILURE() << "no prize of kind " << conditionType;
    return "";
}
