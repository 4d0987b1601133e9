/*
 * Runs the whole game headless on a scratch directory and gives the tests short calls for a
 * player's actions. The constructor launches the app and fills the save with one stage and its
 * area; putDust adds pieces to that stage, and startGame or enterField puts a scene on it. Calls
 * that look at the game, such as flyingPiece and throwInto, go through `scene`, so startGame must
 * have run or the test must have set `scene` itself. Touches and headings go in by the same paths
 * as a device's, and steps() lets the game act on them.
 */
#include "scenes/maingame/MainGameTestWorld.h"

#include <gtest/gtest.h>

#include "bridges/GyroSensorNativeBridge.h"
#include "data/GameTargetData.h"
#include "data/MainData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "save/AreaCleanRateData.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"
#include "scenes/field/FieldMainLayer.h"
#include "scenes/field/FieldObjIconView.h"
#include "scenes/field/FieldObjPlaceLayer.h"
#include "scenes/field/FieldScene.h"
#include "scenes/maingame/MainGameDustView.h"
#include "scenes/maingame/MainGameScene.h"

// The fixed seed makes the random choices repeat from run to run. It is static because the
// constructor needs it while runner is still being built.
engine::HeadlessRunner::Settings MainGameTestWorld::settingsFor(engine::Size screen) {
    engine::HeadlessRunner::Settings settings;
    settings.frameSize = screen;
    settings.seed = 7;
    return settings;
}

MainGameTestWorld::MainGameTestWorld(engine::Size screen) : runner(settingsFor(screen)) {
    // Both roots are set before the launch, so the app starts on the empty scratch directory and
    // the test assets.
    engine::FileUtils::getInstance().setWritablePath(dataDir.path().string());
    engine::FileUtils::getInstance().setResourceRoot(MOFUTA_TEST_ASSET_DIR);
    EXPECT_TRUE(runner.launch(app));
    runner.stepFrame();
    // The how-to pages have been read and the story told: the game starts at once.
    save().finishedHowto.insert({"0", "1"});
    for (const char* id : {"ev01", "ev02", "ev03", "ev04", "ev05", "ev06"}) {
        save().finishedEventIDList.insert(id);
    }

    stage = new FieldStageData();
    stage->id = "1";
    stage->areaName = kAreaName;
    // The save's list and `stage` hold the same object, so tests see through `stage` what the game
    // does to the field.
    save().stageList.push_back(stage);
    auto* area = new AreaCleanRateData();
    area->areaName = kAreaName;
    save().cleanAreas.push_back(area);
    if (auto* recorder = engine::AudioEngine::getInstance().getSilentBackend()) {
        // Forgets the sounds of the launch, so timesPlayed counts from here.
        recorder->clearCalls();
    }
}

MainGameTestWorld::~MainGameTestWorld() {
    engine::AudioEngine::getInstance().stopBackgroundMusic();
}

FieldObjData* MainGameTestWorld::putDust(const std::string& dustId) {
    auto* obj = new FieldObjData();
    obj->id = stage->getFieldObjNextSeqNo();
    obj->gameObject = master().getGameDustDataBySerialId(dustId);
    // Uses the count before this piece is added: 100 for the first, 160 for the second, 220 for
    // the third.
    obj->posx = 100 + 60 * static_cast<int>(stage->Objs.size());
    obj->posy = 300;
    EXPECT_NE(obj->gameObject, nullptr) << dustId;
    stage->Objs.push_back(obj);
    return obj;
}

// `first` is moved to the front and the others keep their field order. The frame at the end lets
// the new scene start running before the test touches it.
MainGameScene* MainGameTestWorld::startGame(FieldObjData* first) {
    std::vector<FieldObjData*> pieces{first};
    for (FieldObjData* obj : stage->Objs) {
        if (obj != first) pieces.push_back(obj);
    }
    scene = MainGameScene::create();
    scene->initScene(0, stage, pieces);
    engine::Director::getInstance().replaceScene(scene);
    runner.stepFrame();
    return scene;
}

FieldScene* MainGameTestWorld::enterField() {
    FieldScene* field = FieldScene::create();
    field->initScene(FieldScene::kEntryMainGame);
    field->setFieldStageData(stage);
    engine::Director::getInstance().replaceScene(field);
    runner.stepFrame();
    return field;
}

// Finds the icon by the piece's address, not its id, and taps its middle, turned from the icon's
// own coordinates into the world's. The running scene must be the field, as the cast is unchecked.
void MainGameTestWorld::tapOnField(const FieldObjData* piece) {
    auto* field = static_cast<FieldScene*>(engine::Director::getInstance().getRunningScene());
    for (FieldObjIconView* icon : field->getMainLayer()->getPlaceLayer()->getFieldObjIcons()) {
        if (icon->getObjData() != piece) continue;
        const engine::Size& size = icon->getContentSize();
        runner.tap(icon->convertToWorldSpace({size.width / 2, size.height / 2}));
        return;
    }
    ADD_FAILURE() << "no icon for piece " << piece->id;
}

void MainGameTestWorld::steps(int count) {
    runner.stepFrames(static_cast<int64_t>(count) * kFramesPerStep);
}

void MainGameTestWorld::flick(int dx, int dy, engine::Vec2 from) {
    runner.touch(engine::TouchPhase::Began, from);
    runner.touch(engine::TouchPhase::Ended, from + engine::Vec2(dx, dy));
}

void MainGameTestWorld::heading(float radians) {
    GyroSensorNativeBridge::updateGyroParams(0, 0, radians);
}

// The box's angle in the master data is its place on the ring only if the ring was laid out from
// 0. So the 0 sent here must be the game's first heading; in later calls it merely passes by
// before the real one.
void MainGameTestWorld::aimAt(const std::string& boxId) {
    heading(0);
    heading(master().getGameTargetDataBySerialId(boxId)->angle);
    steps(1);
}

// A failed ASSERT leaves only this function, and the calling test goes on.
void MainGameTestWorld::throwInto(const std::string& boxId) {
    aimAt(boxId);
    flick(0, 100);
    MainGameDustView* piece = flyingPiece();
    ASSERT_NE(piece, nullptr);
    // A weak flick comes down into a box straight ahead in its tenth or eleventh step (the
    // zabbo box is lower); one that lands nowhere flies thirteen.
    for (int step = 0; step < 12 && flyingPiece() == piece; ++step) steps(1);
    // Twelve steps end before the thirteen of a miss, so a piece that found no box is still flying
    // here and fails the check.
    ASSERT_EQ(flyingPiece(), nullptr) << "the piece missed box " << boxId;
}

// A piece that is offered but not yet thrown is in another state and is passed over, so null means
// that nothing is in the air.
MainGameDustView* MainGameTestWorld::flyingPiece() const {
    for (MainGameDustView* view : scene->getDustViews()) {
        if (view->state == MainGameDustView::kFlying) return view;
    }
    return nullptr;
}

int MainGameTestWorld::timesPlayed(const std::string& file) const {
    int count = 0;
    for (const engine::AudioCall& call :
         engine::AudioEngine::getInstance().getSilentBackend()->getCalls()) {
        if (call.kind == engine::AudioCall::Kind::PlayEffect && call.file == file) ++count;
    }
    return count;
}

int MainGameTestWorld::cleanRate() const {
    for (const AreaCleanRateData* area : app.saveData->cleanAreas) {
        if (area->areaName == kAreaName) return area->cleanRate;
    }
    // Tells a missing area from one whose rate is 0.
    return -1;
}
