/*
 * Runs a battle from the field enemies it is given to the return to the field. initScene() builds
 * the layers and the enemy party, but nothing moves until the entry transition has finished and
 * gameResume() schedules the control step. Ten times a second that step places the enemies for the
 * current heading, moves the attack objects, checks collisions and then lets the enemies, panels
 * and yells act. The gyro callback only stores the heading for the next step. Pausing removes the
 * step from the schedule, and leaving writes the outcome back to the stage and the save data.
 */
#include "scenes/battle/GameScene.h"

#include <algorithm>
#include <optional>

#include "app/GameApp.h"
#include "bridges/GyroSensorNativeBridge.h"
#include "bridges/ManageControllerNativeBridge.h"
#include "data/EnemyData.h"
#include "data/EnemyPartyData.h"
#include "data/ItemData.h"
#include "data/MainData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionFade.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "save/AreaCleanRateData.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/GamePosition.h"
#include "save/SaveData.h"
#include "scenes/battle/GameAttackObjView.h"
#include "scenes/battle/GameDamagePointView.h"
#include "scenes/battle/GameMainCharaView.h"
#include "scenes/battle/GameMainLayer.h"
#include "scenes/battle/GameYellCharaPlaceLayer.h"
#include "scenes/battle/SubGameControlPanel.h"
#include "scenes/field/FieldScene.h"
#include "scenes/maingame/MainGamePanorama.h"
#include "ui/GameHeaderLayer.h"
#include "ui/GameStatusLayer.h"
#include "ui/MainGameCommentPasteLayer.h"
#include "ui/ModalLayer.h"
#include "util/SceneInputListeners.h"

namespace {

constexpr const char* kControlStepKey = "actionCtrl";
constexpr float kControlStepSeconds = 0.1f;
constexpr float kTransitionSeconds = 0.4f;
constexpr int kPersonType = 2;
constexpr const char* kBattleTunes[] = {"sound/bgm_battle01.mp3", "sound/bgm_battle02.mp3"};
const engine::Size kCharaViewSize{284, 378};
constexpr float kCharaViewY = 80;

GameApp& app() {
    return *GameApp::getInstance();
}

}  // namespace

// The positions and the copies of the field objects belong to the scene. The stage data does not,
// as it is handed on to the field scene.
GameScene::~GameScene() {
    for (GamePosition* position : enemyPositions) delete position;
    for (FieldObjData* obj : fieldObjs) delete obj;
}

bool GameScene::initScene(int /*entryCode*/, FieldStageData* stage,
                          const std::vector<FieldObjData*>& objs) {
    MainData& master = *app().mainData;
    SaveData& save = *app().saveData;
    setContentSize(
        {static_cast<float>(master.designWidth), static_cast<float>(master.designHeight)});
    stageData = stage;
    screenKind = master.screenKind;
    // -1 means that no flash is running; 0 would make the next step hide the flash layer.
    flashCount = -1;
    viewAngle = 0;
    isGameEnd = false;

    GameMainCharaView* chara = GameMainCharaView::create();
    chara->setAnchorPoint({0, 0});
    chara->setContentSize(kCharaViewSize);
    chara->setPosition(0, kCharaViewY);
    chara->initView();
    addChild(chara, kCharaViewTag, kCharaViewTag);

    std::vector<int> levels;
    for (const FieldObjData* obj : objs) {
        const auto* enemy = static_cast<const EnemyData*>(obj->gameObject);
        if (enemy == nullptr) continue;
        // The first enemy alone picks the tune: type 2 gives bgmType 1 and the first tune, any
        // other type gives 2 and the second.
        if (fieldObjs.empty()) bgmType = enemy->gameObjType == kPersonType ? 1 : 2;
        // The battle works on its own copies, so marking one as deleted leaves the stage untouched
        // until removeProcessedFieldObjs() carries it over by id.
        auto* copy = new FieldObjData();
        copy->copyFrom(*obj);
        fieldObjs.push_back(copy);
        const EnemyPartyData* party = master.getEnemyPartyByEnemyID(enemy->serialId);
        // An enemy without a party adds no members but stays in fieldObjs.
        if (party == nullptr) continue;
        for (size_t i = 0; i < party->memberIDs.size() && i < party->memberAngles.size(); ++i) {
            EnemyData* member = master.getEnemyDataBySerialId(party->memberIDs[i]);
            if (member == nullptr) continue;
            auto* position = new GamePosition();
            position->Rd = party->memberAngles[i];
            // Everyone stands at the same distance, so the enemy layer's sort keeps them in party
            // order.
            position->Ds = 1000.0f;
            position->Sid = member;
            enemyPositions.push_back(position);
            // The leader fights at the level of the object met on the field, the others at the
            // level in their master data. If the field object has level 7, the leader gets 7
            // whatever his own entry says. Position and level are pushed together because the
            // enemy layer pairs them by index.
            levels.push_back(party->memberIDs[i] == party->leaderId ? obj->objLevel
                                                                    : member->level);
        }
    }

    GameMainLayer* enemies = GameMainLayer::create();
    enemies->setAnchorPoint({0, 0});
    enemies->setPosition(0, 0);
    enemies->initView(enemyPositions, levels);
    addChild(enemies, kMainLayerTag, kMainLayerTag);

    charaStamina = save.staminaCurrentPoint;
    weaponData = master.getItemDataBySerialId(save.currentWeaponID);
    // Without weapon data the list of weapon textures stays empty.
    if (weaponData != nullptr) {
        for (const std::string& picture : weaponData->effectImages) {
            engine::SpriteBatchNode* holder = engine::SpriteBatchNode::create(picture);
            addChild(holder);
            weaponTextures.push_back(holder);
        }
    }
    addPanels();
    SceneInputListeners::attach(this);
    addDialogs();
    preloadSounds();
    return true;
}

void GameScene::preloadSounds() {
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.setEffectsVolume(1.0f);
    // The same test guards the start of the tune later: music that is already playing goes on, and
    // the battle tunes are not needed.
    if (!audio.isBackgroundMusicPlaying()) {
        for (const char* tune : kBattleTunes) audio.preloadBackgroundMusic(tune);
    }
    for (const char* effect :
         {"sound/se_attack01.mp3", "sound/se_attack03.mp3", "sound/se_attack04.mp3",
          "sound/se_attack05.mp3", "sound/se_attack06.mp3", "sound/se_bomb01.mp3",
          "sound/se_game_lost01.mp3", "sound/se_equip01.mp3", "sound/se_kaifuku01.mp3",
          "sound/se_game_win01.mp3", "sound/se_tup_button.mp3", "sound/se_hit_sound01.mp3",
          "voice/voice_geta01_MISS04.mp3", "voice/voice_geta02_TATAKI04.mp3",
          "voice/voice_lost02_SE068.mp3", "voice/voice_result03_TASSEI01.mp3"}) {
        audio.preloadEffect(effect);
    }
}

void GameScene::onEnterTransitionDidFinish() {
    engine::Scene::onEnterTransitionDidFinish();
    GyroSensorNativeBridge::startGyroSystem(10);
    // Comes before the how-to and the warning below, whose gamePause() takes the step off the
    // schedule again. Resuming after them would let the battle run behind the dialogs.
    gameResume();
    if (stageData != nullptr) {
        const AreaCleanRateData* area = findCleanArea();
        static_cast<GameHeaderLayer*>(getChildByTag(kHeaderTag))
            ->setAreaCleanRate(stageData->areaName, area != nullptr ? area->cleanRate : 0);
    }
    // Places the enemies at once instead of leaving the screen without them until the first
    // control step.
    updateMainViewByRotation(0);
    attackObjAppear();
    getYellLayer()->startAction();
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    if (!audio.isBackgroundMusicPlaying()) {
        audio.playBackgroundMusic(kBattleTunes[bgmType == 1 ? 0 : 1], true);
    }
    // Both can come up together; the how-to pages lie over the warning.
    if (app().saveData->finishedHowto.count("2") == 0) {
        gamePause();
        dispHowtoLayer("2");
    }
    // Counts positions over all field enemies, so two parties of one member each also bring up the
    // warning.
    if (enemyPositions.size() >= 2) {
        gamePause();
        getDialog(kMultiEnemiesDialogTag)->appearAction(true);
    }
}

void GameScene::onExitTransitionDidStart() {
    engine::Scene::onExitTransitionDidStart();
    cleanup();
}

void GameScene::updateGyroParams(float /*x*/, float /*y*/, float heading) {
    // The host may count whole turns into the heading; a value that is no angle is ignored.
    const std::optional<float> angle = MainGamePanorama::viewAngleFromHeading(heading);
    if (!angle) return;
    viewAngle = *angle;
    // Only the first valid heading shifts the enemies' angles, since the shift changes them in
    // place. Later headings just turn the view.
    if (isGyroReceived) return;
    isGyroReceived = true;
    getMainLayer()->updateEnemyInitPosition(viewAngle);
}

// One control step. The view and the collisions come first, so the enemies take their turns on
// places and damage that are up to date.
void GameScene::actionCtrl(float /*dt*/) {
    updateMainViewByRotation(MainGamePanorama::stepViewAngle(viewAngle));
    getMainLayer()->checkEnemyAction();

    static_cast<MainGameCommentPasteLayer*>(getChildByTag(kCommentFeedTag))->action();
    getStatusLayer()->actionCtrl();
    // Iterates over a copy, so that damagePointViews may change while the numbers act.
    const std::vector<GameDamagePointView*> numbers = damagePointViews;
    for (GameDamagePointView* number : numbers) number->action();
    getYellLayer()->action();
    tickYells();

    if (flashCount > 0) --flashCount;
    // A count of 3 goes to 2, 1 and 0, and the third step hides the layer. Setting -1 then keeps
    // the following steps from hiding it again.
    if (flashCount == 0) {
        getChildByTag(kFlashLayerTag)->setVisible(false);
        flashCount = -1;
    }
}

void GameScene::gamePause() {
    isPaused = true;
    // Stops the control step only; isPaused tells the rest of the scene.
    unschedule(kControlStepKey);
}

void GameScene::gameResume() {
    isPaused = false;
    // Checked so that resuming twice does not schedule a second step.
    if (!isScheduled(kControlStepKey)) {
        schedule([this](float dt) { actionCtrl(dt); }, kControlStepSeconds, kControlStepKey);
    }
}

// Enemies are placed by the angle passed in, attack objects by an offset taken from viewAngle. The
// collision check comes last because it compares the places both were given in this step.
void GameScene::updateMainViewByRotation(float angle) {
    viewOffset = MainGamePanorama::viewOffsetOf(viewAngle);
    GameMainLayer* enemies = getMainLayer();
    enemies->updateEnemyViews(angle);
    enemies->updateHitEffects();
    attackObjAction(viewOffset);
    checkCollisions();
}

GameMainLayer* GameScene::getMainLayer() const {
    // Children are looked up by tag on each call and cast unchecked, so a tag must stay with the
    // type its getter names.
    return static_cast<GameMainLayer*>(getChildByTag(kMainLayerTag));
}

GameMainCharaView* GameScene::getCharaView() const {
    return static_cast<GameMainCharaView*>(getChildByTag(kCharaViewTag));
}

GameStatusLayer* GameScene::getStatusLayer() const {
    return static_cast<GameStatusLayer*>(getChildByTag(kStatusTag));
}

SubGameControlPanel* GameScene::getControlPanel() const {
    return static_cast<SubGameControlPanel*>(getChildByTag(kControlPanelTag));
}

GameYellCharaPlaceLayer* GameScene::getYellLayer() const {
    return static_cast<GameYellCharaPlaceLayer*>(getChildByTag(kYellLayerTag));
}

GameAttackObjView* GameScene::getReadyObj() const {
    return static_cast<GameAttackObjView*>(getChildByTag(kReadyObjTag));
}

AreaCleanRateData* GameScene::findCleanArea() const {
    if (stageData == nullptr) return nullptr;
    return app().saveData->getAreaCleanRateDataByAreaName(stageData->areaName);
}

// The enemy that also chose the tune, or null if no field object held an enemy.
const EnemyData* GameScene::firstEnemy() const {
    if (fieldObjs.empty()) return nullptr;
    return static_cast<const EnemyData*>(fieldObjs.front()->gameObject);
}

void GameScene::leaveBattle() {
    engine::AudioEngine::getInstance().stopBackgroundMusic();
    GyroSensorNativeBridge::stopGyroSystem();
    // The step is stopped before the results are written, so no later step can change the stamina
    // or the marks.
    gamePause();
    ManageControllerNativeBridge::changeToDefaultViewController();
    removeProcessedFieldObjs();
    updateSaveData();
}

void GameScene::removeProcessedFieldObjs() {
    if (stageData == nullptr) return;
    for (const FieldObjData* obj : fieldObjs) {
        // The id links the copy to the stage's own object; enemies that are not marked stay on the
        // field.
        if (obj->deleteFlg) stageData->removeFieldObjById(obj->id);
    }
}

void GameScene::updateSaveData() {
    // Changes the save object in memory; nothing is written out here.
    app().saveData->staminaCurrentPoint = charaStamina;
}

void GameScene::changeToPrevScene() {
    // Several events may ask to leave; only the first does, so the results are stored once and one
    // transition starts.
    if (isLeaving) return;
    isLeaving = true;
    // Runs before the field scene is built, so that scene gets stage data from which the beaten
    // enemies are already gone.
    leaveBattle();
    FieldScene* field = FieldScene::create();
    field->setFieldStageData(stageData);
    field->initScene(FieldScene::kEntryBattle);
    engine::Director::getInstance().replaceScene(
        engine::TransitionFade::create(kTransitionSeconds, field));
}
