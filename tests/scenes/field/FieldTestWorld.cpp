/*
 * Launches the whole game without a window and gives tests short ways to set up a player and enter
 * the field. The constructor points file access at the scratch directory and the test assets
 * before it launches the app. Tests then edit the save and enter a field, which reads what they
 * prepared. Frames advance only when the runner steps them.
 */
#include "scenes/field/FieldTestWorld.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"
#include "scenes/field/FieldScene.h"

engine::HeadlessRunner::Settings FieldTestWorld::settings(uint64_t seed,
                                                          const engine::Size& screen) {
    engine::HeadlessRunner::Settings settings;
    settings.frameSize = screen;
    settings.startTime = static_cast<double>(kStartTime);
    settings.seed = seed;
    return settings;
}

FieldTestWorld::FieldTestWorld(uint64_t seed, const engine::Size& screen)
    : runner(settings(seed, screen)) {
    // Both paths are set before the launch, so that the app starts on the scratch directory.
    engine::FileUtils::getInstance().setWritablePath(scratch.path().string());
    engine::FileUtils::getInstance().setResourceRoot(MOFUTA_TEST_ASSET_DIR);
    EXPECT_TRUE(runner.launch(app));
    runner.stepFrame();
}

FieldTestWorld::~FieldTestWorld() {
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.stopBackgroundMusic();
    audio.setBackgroundMusicVolume(1);
    audio.setEffectsVolume(1);
}

void FieldTestWorld::skipStory() {
    for (const char* id : {"ev01", "ev02", "ev03", "ev04", "ev05", "ev06"}) {
        save().finishedEventIDList.insert(id);
    }
}

FieldStageData* FieldTestWorld::stage(const std::string& area) {
    // Asking twice for one area gives the same record, so a test can call this again instead of
    // keeping the pointer.
    if (FieldStageData* known = save().getFieldStageDataByAreaName(area)) return known;
    auto* created = new FieldStageData();
    created->areaName = area;
    created->id = save().getFieldStageNextID();
    // The list holds this very pointer, so later changes through it change the save.
    save().stageList.push_back(created);
    return created;
}

FieldScene* FieldTestWorld::enterField(FieldStageData* stage, int entryCode) {
    FieldScene* field = FieldScene::create();
    // The stage goes in before initScene, and the scene is complete before the director gets it.
    field->setFieldStageData(stage);
    field->initScene(entryCode);
    engine::Director::getInstance().replaceScene(field);
    runner.stepFrame();
    return field;
}

void FieldTestWorld::steps(int count) {
    // At 60 frames a second, 0.1 s is 6 frames, so steps(10) runs 60. The cast widens before
    // multiplying.
    runner.stepFrames(static_cast<int64_t>(count) * 6);
}
