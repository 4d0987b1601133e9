/*
 * Launches the game in a temporary directory and brings up one chosen scene with the save data,
 * field objects and gyro heading it needs. The constructor makes a single stage, held in stage_
 * and in the save's list, on which putObject places things for the scenes. Most show functions
 * create a scene, initialise it and pass it to run, which makes it the running scene and advances
 * the game. Objects placed by one show function stay on the stage for the next, until storeSave
 * clears them or showStoredField switches to the loaded stage.
 */
#include "SceneBenchWorld.h"

#include <SDL.h>
#include <SDL_image.h>
#include <stdlib.h>

#include "bridges/GyroSensorNativeBridge.h"
#include "data/FamilyCharaData.h"
#include "data/GamePrizeData.h"
#include "data/MainData.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "save/AreaCleanRateData.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"
#include "scenes/battle/GameScene.h"
#include "scenes/battle/ResultScene.h"
#include "scenes/bonus/BonusScene.h"
#include "scenes/collection/CollectionScene.h"
#include "scenes/collection/RareColleScene.h"
#include "scenes/field/FieldScene.h"
#include "scenes/field/FieldSnowFlakePasteLayer.h"
#include "scenes/maingame/MainGameScene.h"
#include "scenes/shop/ShopScene.h"
#include "scenes/title/TopScene.h"
#include "ui/FieldCommentPastLayer.h"
#include "ui/ModalLayer.h"

namespace {

// Ties the stage to its clean-rate record, and is the name by which showCollection and
// showStoredField look them up again.
constexpr const char* kAreaName = "渋谷区";
constexpr int kFieldDust = 10;
constexpr int kGameDust = 5;
constexpr int kBubbles = 3;
// Bubbles that outlive the measurement.
constexpr int kBubbleLifetime = 1 << 30;
// Entrances: the fade and the scene's own opening.
constexpr double kSettleSeconds = 2;
constexpr int kShopCoins = 50000;
// The heading that brings the can box in front once the ring is laid out.
constexpr float kCanBoxHeading = 0.55f;
// The party of five stands at 0.1, 1.5, 2.5, 4.5 and 5.5 rad from the first heading.
constexpr float kBattleLeaderHeading = 0.1f;

}  // namespace

// Runs as the initialiser of scratch_, the first member, so the directory is there before the app
// and the runner are built. mkdtemp overwrites the six X's in place, hence the writable string,
// and gives each process a directory of its own.
std::filesystem::path SceneBenchWorld::makeScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mofuta-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
}

// Static because it is called while runner_ is still being constructed. The frame size is the same
// pair of constants that DrawComparison sizes its target with.
engine::HeadlessRunner::Settings SceneBenchWorld::settings() {
    engine::HeadlessRunner::Settings settings;
    settings.frameSize = {kWidth, kHeight};
    settings.startTime = 1767225600;
    settings.seed = 11;
    return settings;
}

SceneBenchWorld::SceneBenchWorld() : runner_(settings()) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // Both paths are set before launch, so that the game already starts on the test assets and the
    // scratch directory.
    files.setResourceRoot(MOFUTA_TEST_ASSET_DIR);
    files.setWritablePath(scratch_.string());
    runner_.launch(app_);
    runner_.stepFrame();
    SaveData& save = *app_.saveData;
    for (const char* id : {"ev01", "ev02", "ev03", "ev04", "ev05", "ev06"}) {
        save.finishedEventIDList.insert(id);
    }
    save.finishedHowto.insert({"0", "1", "2", "3"});
    stage_ = new FieldStageData();
    stage_->areaName = kAreaName;
    stage_->id = save.getFieldStageNextID();
    save.stageList.push_back(stage_);
    auto* area = new AreaCleanRateData();
    area->areaName = kAreaName;
    save.cleanAreas.push_back(area);
}

// The error_code overload reports a failed removal instead of throwing, which would end the
// process from inside a destructor. This body runs before runner_ and app_ are destroyed, so the
// directory goes first.
SceneBenchWorld::~SceneBenchWorld() {
    std::error_code ignored;
    std::filesystem::remove_all(scratch_, ignored);
}

// Lays pieces out in rows of eleven, 50 apart across and 90 down, by how many the stage holds
// before the new one is added. The first stands at (60, 300), the eleventh at (560, 300) and the
// twelfth at (60, 390). Nothing bounds the number of rows.
FieldObjData* SceneBenchWorld::putObject(GameObject* master) {
    auto* object = new FieldObjData();
    object->id = stage_->getFieldObjNextSeqNo();
    object->gameObject = master;
    object->posx = 60 + 50 * static_cast<int>(stage_->Objs.size() % 11);
    object->posy = 300 + 90 * static_cast<int>(stage_->Objs.size() / 11);
    stage_->Objs.push_back(object);
    return object;
}

// Expects a scene that has already been through its initScene, since the frames advanced here are
// the first to run it.
void SceneBenchWorld::run(engine::Scene* scene, double seconds) {
    engine::Director::getInstance().replaceScene(scene);
    runner_.advance(seconds);
}

void SceneBenchWorld::showTitle() {
    TopScene* title = TopScene::create();
    title->initScene(TopScene::kModeLaunch);
    run(title, kSettleSeconds);
}

void SceneBenchWorld::showField() {
    const std::vector<GameDustData*>& dusts = app_.mainData->dusts;
    // The index wraps, so fewer than ten kinds of dust simply repeat; the list must not be empty.
    for (int i = 0; i < kFieldDust; ++i) putObject(dusts[i % dusts.size()]);
    FieldScene* field = FieldScene::create();
    field->initScene(FieldScene::kEntryMainGame);
    field->setFieldStageData(stage_);
    run(field, kSettleSeconds);
    addSnow(field);
    // The cast is unchecked: the child under kTagComment has to be a FieldCommentPastLayer. Snow
    // and bubbles join after the scene has settled, so they get a second settling time below.
    auto* feed = static_cast<FieldCommentPastLayer*>(field->getChildByTag(FieldScene::kTagComment));
    for (int i = 0; i < kBubbles; ++i) {
        feed->addCommentView("ざっぼ「きれいにするでぇ」", kBubbleLifetime, 10);
    }
    runner_.advance(kSettleSeconds);
}

// The decoration's falling snow, from a drawn pattern (the server sends the real one).
void SceneBenchWorld::addSnow(engine::Scene* field) {
    SDL_Surface* pattern = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 32; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pattern->pixels) +
                                                y * pattern->pitch);
        for (int x = 0; x < 32; ++x) {
            const int dx = x - 16, dy = y - 16;
            // Draws an opaque white disc on a transparent ground. 196 is 14 squared, so a pixel 13
            // to the right of the centre (169) is white and one 14 away (196) is not.
            row[x] = dx * dx + dy * dy < 196 ? 0xFFFFFFFFu : 0;
        }
    }
    const std::string path = (scratch_ / "deco_snow_pattern01.png").string();
    // The snow layer takes its pattern as a path, so the picture has to be on disk before initView
    // is called.
    IMG_SavePNG(pattern, path.c_str());
    SDL_FreeSurface(pattern);
    FieldSnowFlakePasteLayer* snow = FieldSnowFlakePasteLayer::create();
    snow->setContentSize(field->getContentSize());
    snow->initView(path);
    field->addChild(snow, FieldScene::kTagSnowLayer, FieldScene::kTagSnowLayer);
}

void SceneBenchWorld::showMainGame() {
    std::vector<FieldObjData*> pieces;
    const std::vector<GameDustData*>& dusts = app_.mainData->dusts;
    for (int i = 0; i < kGameDust; ++i) pieces.push_back(putObject(dusts[i % dusts.size()]));
    MainGameScene* game = MainGameScene::create();
    game->initScene(0, stage_, pieces);
    // The heading is zeroed before the scene runs, so that the ring is laid out from a known
    // direction. The turn to the can box must wait until that has settled, or the layout could
    // start from the turned heading.
    GyroSensorNativeBridge::updateGyroParams(0, 0, 0);
    run(game, kSettleSeconds);
    GyroSensorNativeBridge::updateGyroParams(0, 0, kCanBoxHeading);
    runner_.advance(kSettleSeconds);
}

void SceneBenchWorld::showBattle() {
    FieldObjData* enemy = putObject(app_.mainData->getEnemyDataBySerialId("e01"));
    GameScene* battle = GameScene::create();
    battle->initScene(0, stage_, {enemy});
    GyroSensorNativeBridge::updateGyroParams(0, 0, 0);
    run(battle, kSettleSeconds);
}

void SceneBenchWorld::showBattleParty() {
    FieldObjData* leader = putObject(app_.mainData->getEnemyDataBySerialId("e06"));
    // BM_BattleFrameAgainstReplay gives up unless the battle holds exactly five enemy objects, so
    // a change of leader or level here has to keep that number.
    leader->objLevel = 6;
    GameScene* battle = GameScene::create();
    battle->initScene(0, stage_, {leader});
    run(battle, kSettleSeconds);
    GyroSensorNativeBridge::updateGyroParams(0, 0, 0);  // the party is laid out from here
    // Answers the party's warning as a press of OK would. The dialog must already be up, which is
    // why the scene settles once before this and again after the turn.
    battle->getDialog(GameScene::kMultiEnemiesDialogTag)
        ->menuCloseCallback(nullptr, ModalLayer::kOK);
    GyroSensorNativeBridge::updateGyroParams(0, 0, kBattleLeaderHeading);
    runner_.advance(kSettleSeconds);
}

void SceneBenchWorld::showResult() {
    ResultScene* result = ResultScene::create();
    result->initScene(app_.mainData->getEnemyDataBySerialId("e01"), stage_, 1);
    run(result, kSettleSeconds * 2);
}

void SceneBenchWorld::showCollection() {
    SaveData& save = *app_.saveData;
    // The prizes and the clean rate go into the save before initScene, so that the scene is set up
    // with them in place.
    for (const GamePrizeData* prize : app_.mainData->prizes) {
        save.achievedPrizeIDList.insert(prize->serialId);
    }
    save.getAreaCleanRateDataByAreaName(kAreaName)->cleanRate = 500;
    CollectionScene* collection = CollectionScene::create();
    collection->initScene();
    run(collection, kSettleSeconds);
}

void SceneBenchWorld::showRareCollection() {
    RareColleScene* rare = RareColleScene::create();
    rare->initScene();
    run(rare, kSettleSeconds);
}

void SceneBenchWorld::showShop() {
    app_.saveData->syscoinNum = kShopCoins;
    ShopScene* shop = ShopScene::create();
    shop->initScene();
    run(shop, kSettleSeconds);
}

void SceneBenchWorld::showBonus() {
    FieldObjData* visitor = putObject(app_.mainData->familyCharas.front());
    BonusScene* bonus = BonusScene::create();
    bonus->initScene(visitor, stage_);
    run(bonus, kSettleSeconds);
}

void SceneBenchWorld::storeSave(const std::vector<std::string>& itemIds, int fieldObjects) {
    SaveData& save = *app_.saveData;
    // Cleared first, so that the save ends up with one record for each entry of itemIds, in that
    // order and with repeats kept apart.
    save.clearUsableItems();
    for (const std::string& id : itemIds) {
        auto* owned = new UsableItem();
        owned->itemID = id;
        owned->count = 1;
        save.usableItems.push_back(owned);
    }
    // putObject counts from the stage's list, so emptying it makes the new dust start again from
    // the first position.
    stage_->clearFieldObjList();
    const std::vector<GameDustData*>& dusts = app_.mainData->dusts;
    for (int i = 0; i < fieldObjects; ++i) putObject(dusts[static_cast<size_t>(i) % dusts.size()]);
    save.save();
    // Each read of an oversized save keeps its text aside; emptied, the copies of earlier runs
    // do not grow the store that every later run writes.
    engine::SettingsStore& store = engine::SettingsStore::getInstance();
    std::string key = SaveData::kUnreadableStoreKey;
    // Tries the bare key, then the key with .1, .2 and so on, and stops at the first one absent.
    // With the bare key, .1 and .2 present, three texts are emptied and the look for .3 ends the
    // loop.
    for (int n = 1; store.hasKey(key); ++n) {
        store.setStringForKey(key, "");
        key = std::string(SaveData::kUnreadableStoreKey) + "." + std::to_string(n);
    }
}

void SceneBenchWorld::showStoredField() {
    SaveData& save = *app_.saveData;
    save.load();
    // Taken afresh from the loaded save, so that the scene and any later putObject work on the
    // stage the save now holds.
    stage_ = save.getFieldStageDataByAreaName(kAreaName);
    FieldScene* field = FieldScene::create();
    field->initScene(FieldScene::kEntryMainGame);
    field->setFieldStageData(stage_);
    // Set directly rather than through run, which would let the scene play on for a time given in
    // seconds.
    engine::Director::getInstance().replaceScene(field);
    // The scene enters on the first frame and places the stored icons as its entrance ends.
    runner_.stepFrames(2);
}
