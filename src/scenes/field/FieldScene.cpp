/*
 * Runs the field: builds its layers by tag, finds out which area the player is in, and drives the
 * rest from one repeating control step. The area record is either there when the scene has entered
 * or comes from the location answer; until then stageData is null and objects, stamina and story
 * wait. Once it is set, initFieldObjs() starts a pending story event or puts out the area's icons
 * and sends the server requests. The changes to the game, bonus and battle scenes hand on the
 * tapped icon's record together with stageData.
 */
#include "scenes/field/FieldScene.h"

#include <cstdlib>

#include "app/GameApp.h"
#include "bridges/LocationNativeBridge.h"
#include "bridges/ManageControllerNativeBridge.h"
#include "bridges/OpenBrowserNativeBridge.h"
#include "bridges/SysUtilNativeBridge.h"
#include "data/MainData.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/RandomSource.h"
#include "engine/core/TransitionFade.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "net/DecoReply.h"
#include "net/DuvNetWorker.h"
#include "net/GameServerApi.h"
#include "net/VersionCheckReply.h"
#include "save/AreaCleanRateData.h"
#include "save/DecoData.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"
#include "save/VolatileData.h"
#include "scenes/battle/GameScene.h"
#include "scenes/bonus/BonusScene.h"
#include "scenes/field/FieldBattleEntry.h"
#include "scenes/field/FieldBgLayer.h"
#include "scenes/field/FieldDecoration.h"
#include "scenes/field/FieldEventStarter.h"
#include "scenes/field/FieldIntervalRules.h"
#include "scenes/field/FieldMainLayer.h"
#include "scenes/field/FieldObjIconView.h"
#include "scenes/field/FieldParamUpDialog.h"
#include "scenes/field/FieldPrizeGetView.h"
#include "scenes/maingame/MainGameScene.h"
#include "scenes/shop/ShopScene.h"
#include "scenes/title/TopScene.h"
#include "ui/FieldCommentPastLayer.h"
#include "ui/GameHeaderLayer.h"
#include "ui/GameStatusLayer.h"
#include "ui/ModalLayer.h"
#include "ui/StretchedSprite.h"
#include "ui/VersionCheckDialog.h"
#include "util/DuvUtils.h"
#include "util/LocalizedString.h"

namespace {

constexpr const char* kControlStepKey = "FieldScene.actionCtrl";
constexpr const char* kFieldMusic = "sound/bgm_field01.mp3";
constexpr const char* kButtonVoice = "voice/voice_button01_KETTEI02.mp3";
constexpr const char* kSceneChangeSound = "sound/se_scnchange01.mp3";
// Every twelve seconds without an area the no-area dialog comes back.
constexpr int kNoAreaCheckSteps = 120;
constexpr int kAppearCheckSteps = 9;
constexpr float kTransitionSeconds = 0.4f;

// This and master() go straight through GameApp's pointers, so the app's save and master data must
// exist before a field scene is built.
SaveData& save() {
    return *GameApp::getInstance()->saveData;
}
MainData& master() {
    return *GameApp::getInstance()->mainData;
}

bool contains(const std::set<std::string>& set, const char* id) {
    return set.count(id) > 0;
}

}  // namespace

const char* const FieldScene::kZabboVoices[8] = {
    "voice/voice_field01_ZUMOR_04.mp3",      "voice/voice_field02_ZUMOR_05.mp3",
    "voice/voice_field03_MACHIUKE01.mp3",    "voice/voice_field04_SYUCHURYOKU03.mp3",
    "voice/voice_field05_SYUCHURYOKU04.mp3", "voice/voice_field06_SYUCHURYOKU07.mp3",
    "voice/voice_field07_SYUCHURYOKU11.mp3", "voice/voice_field08_TS_067.mp3",
};

FieldScene* FieldScene::create() {
    auto* scene = new FieldScene();
    return engine::autoreleaseIfInitialised(scene, scene->init());
}

FieldScene::~FieldScene() {
    // The centre figure's record belongs to the scene. The records in stageData->Objs do not, and
    // are not deleted here.
    delete centerObjData;
}

FieldMainLayer* FieldScene::getMainLayer() const {
    return static_cast<FieldMainLayer*>(getChildByTag(kTagMainLayer));
}

// Gives the decoration's file when dueFilePath() has one for the name, and the built-in picture
// when it answers with an empty path.
std::string FieldScene::decoratedImagePath(const std::string& decoName, const char* builtIn) const {
    const std::string path = FieldDecoration::dueFilePath(decoName);
    return path.empty() ? builtIn : path;
}

// Each child added in this method takes its tag as its z-order too, so changing a kTag value also
// changes what is drawn in front.
bool FieldScene::initScene(int entryCode) {
    const MainData& data = master();
    const engine::Size size(static_cast<float>(data.designWidth),
                            static_cast<float>(data.designHeight));
    setContentSize(size);
    initCurrentDate();

    engine::Sprite* touchBack = StretchedSprite::createAt("system/transparent01.png", size);
    addChild(touchBack, kTagTouchBack, kTagTouchBack);

    // There may be no decoration data; an empty name then stands in for both pictures.
    DecoData* deco = save().getDecoData();
    FieldBgLayer* bg = FieldBgLayer::create();
    bg->setContentSize(size);
    bg->setPosition(0, 0);
    bg->initView(
        {decoratedImagePath(deco ? deco->getFieldImage() : "", "system/field_main_bg01.png")});
    addChild(bg, kTagBg, kTagBg);

    FieldMainLayer* mainLayer = FieldMainLayer::create();
    mainLayer->setContentSize(size);
    mainLayer->setPosition(0, 0);
    addChild(mainLayer, kTagMainLayer, kTagMainLayer);
    // The order matters: the content size has to be set before this call, because the placement
    // layer copies it, and createFieldCenterObjIcon() below needs the placement layer that is made
    // here.
    mainLayer->initView();

    centerObjData = new FieldObjData();
    centerObjData->iconImages = {
        decoratedImagePath(deco ? deco->getCenterImage() : "", "chara/field_center_zabbo01.png")};
    centerObjData->iconFrameDurations = {4, 4};
    mainLayer->createFieldCenterObjIcon(centerObjData);
    buildSnow();

    buildPanels();
    buildDialogs();
    buildInput();
    preloadSounds();

    // checkInterval() takes its first reference times from the stored time, so moving that to now
    // makes both waits start afresh.
    if (entryCode >= kEntryMainGame && entryCode <= kEntryBattleResult) {
        // Time spent in a game scene counts neither for stamina nor for new objects.
        save().filedObjAppearedTime = DuvUtils::getSysDateTimeLong();
    }
    // The first story event is open from the start. The set ignores a repeat, so this can run at
    // every entry.
    save().availableEventIDList.insert("ev01");
    initDustList();
    return true;
}

void FieldScene::preloadSounds() {
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.setBackgroundMusicVolume(0.3f);
    audio.setEffectsVolume(1.0f);
    // Music already playing needs no preload; the same test in onEnterTransitionDidFinish() lets
    // it play on without a restart.
    if (!audio.isBackgroundMusicPlaying()) audio.preloadBackgroundMusic(kFieldMusic);
    for (const char* effect :
         {kSceneChangeSound, "sound/se_event01.mp3", "sound/se_kaifuku01.mp3",
          "sound/se_game_uchide01.mp3", "sound/se_param_up.mp3", kButtonVoice}) {
        audio.preloadEffect(effect);
    }
    for (const char* voice : kZabboVoices) audio.preloadEffect(voice);
}

void FieldScene::playEffect(const char* file) {
    engine::AudioEngine::getInstance().playEffect(file);
}

// Work begins once the transition has ended. With an area record at hand the objects come at once;
// without one the location is asked for, and LocationNativeBridgeGetCurrentLocationResult() does
// the rest when the answer arrives.
void FieldScene::onEnterTransitionDidFinish() {
    engine::Scene::onEnterTransitionDidFinish();
    showBannerAd();
    if (stageData != nullptr) {
        showAreaOnHeader();
        isAreaSet = true;
        initFieldObjs();
    } else {
        LocationNativeBridge::getCurrentLocation();
        isAreaSet = false;
    }
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    if (!audio.isBackgroundMusicPlaying()) audio.playBackgroundMusic(kFieldMusic, true);
    // The control step runs without an area too, because the count towards the no-area dialog is
    // made in it.
    gameResume();
    // A failure is told on the next control step, with one of an earlier background save.
    GameApp::getInstance()->saveGame();
}

void FieldScene::onExitTransitionDidStart() {
    // Stops the control step as the scene starts to leave, so that no icon ages and no stamina is
    // regained during the fade.
    gamePause();
    engine::Scene::onExitTransitionDidStart();
}

// Pauses are not counted: a second call in a row does nothing, and a single gameResume() ends the
// pause however often it was asked for.
void FieldScene::gamePause() {
    if (isPaused) return;
    isPaused = true;
    unschedule(kControlStepKey);
}

void FieldScene::gameResume() {
    if (!isPaused) return;
    isPaused = false;
    schedule([this](float dt) { actionCtrl(dt); }, kStepSeconds, kControlStepKey);
}

void FieldScene::actionCtrl(float) {
    // The count goes up with or without an area and starts over at 120; the dialog is shown only
    // if there is still no area and no error dialog is up.
    if (++actionCount >= kNoAreaCheckSteps) {
        if (stageData == nullptr && !isErrDialogShown()) dispErrModal(kErrNoArea);
        actionCount = 0;
    }
    // Everything below needs the area's record or belongs to a field in play, so without an area
    // the panels' animations stand still as well.
    if (stageData == nullptr) return;
    // Runs before checkInterval(), so visitors whose time is up have left the field before the
    // objects on it are counted for new arrivals.
    checkFieldObjAction();
    checkInterval();
    checkStatusLayerAction();
    tellSaveFailure();
    updateCommentView();
    updateParamUpDialog();
    prizeAction();
    snowFlakeAction();
}

void FieldScene::updateParamUpDialog() {
    // This and the helpers below find their panel by tag. A missing panel gives a null cast, and
    // its part of the step is passed over.
    if (auto* dialog = dynamic_cast<FieldParamUpDialog*>(getChildByTag(kTagParamUp)))
        dialog->action();
}

void FieldScene::prizeAction() {
    auto* view = dynamic_cast<FieldPrizeGetView*>(getChildByTag(kTagPrizeGet));
    if (view != nullptr && view->isVisible()) view->action();
}

void FieldScene::checkStatusLayerAction() {
    if (auto* status = dynamic_cast<GameStatusLayer*>(getChildByTag(kTagStatus)))
        status->actionCtrl();
}

void FieldScene::tellSaveFailure() {
    if (GameApp::getInstance()->takeUntoldSaveFailure())
        putNewComment(LocalizedString("FieldSaveFailed", ""));
}

void FieldScene::updateCommentView() {
    if (auto* feed = dynamic_cast<FieldCommentPastLayer*>(getChildByTag(kTagComment)))
        feed->action();
}

void FieldScene::putNewComment(const std::string& text) {
    if (auto* feed = dynamic_cast<FieldCommentPastLayer*>(getChildByTag(kTagComment))) {
        feed->addCommentView(text, 8, 10);
    }
}

void FieldScene::checkFieldObjAction() {
    // Visitors leave after so many steps of play: a page the player is reading, or the story
    // that points at them, must not use their time up.
    getMainLayer()->checkAction(!isFieldCovered());
}

// Works from two reference times, one for recovery and one for new objects, both taken from the
// stored time on first use. They move only when something was granted, while the stored time moves
// to now on every call and so tells when the field last ran.
void FieldScene::checkInterval() {
    SaveData& player = save();
    const int64_t stored = player.filedObjAppearedTime;
    const int64_t now = DuvUtils::getSysDateTimeLong();
    // Zero means that no time has been stored yet: this pass grants nothing, and the time written
    // at the end starts the count.
    if (stored != 0) {
        if (lastRecoverTime == 0) lastRecoverTime = stored;
        // After 20 seconds this is 2 percent, which gives 2 points for a maximum of 100. Under ten
        // seconds it is 0 and lastRecoverTime stays, so short steps add up instead of being lost.
        const int percent = checkCharaKaifuku(now - lastRecoverTime);
        // While stamina is full the recovery time stays put, so spending it later counts all
        // the time since.
        if (percent > 0 && player.staminaCurrentPoint < player.staminaMaxPoint) {
            player.addCurrentStaminaPoint(
                FieldIntervalRules::recoveryAmount(player.staminaMaxPoint, percent));
            lastRecoverTime = now;
            if (auto* status = dynamic_cast<GameStatusLayer*>(getChildByTag(kTagStatus))) {
                status->updateStamina(player.staminaCurrentPoint, player.staminaMaxPoint);
            }
        }
        if (lastAppearTime == 0) lastAppearTime = stored;
        // The reference moves only when objects were asked for, so a check that asks for none
        // keeps the elapsed time for a later one.
        if (checkFieldObjAppear(now - lastAppearTime) > 0) lastAppearTime = now;
    }
    player.filedObjAppearedTime = now;
}

int FieldScene::checkCharaKaifuku(int64_t elapsedSeconds) {
    return FieldIntervalRules::recoveryPercent(elapsedSeconds);
}

int FieldScene::checkFieldObjAppear(int64_t elapsedSeconds) {
    if (stageData == nullptr) return 0;
    // Nine calls out of ten end here. Their answer of 0 leaves the caller's reference time alone,
    // so the tenth call still sees the whole time elapsed.
    if (++appearCheckCount <= kAppearCheckSteps) return 0;
    appearCheckCount = 0;
    const int count =
        FieldIntervalRules::appearCount(elapsedSeconds, static_cast<int>(stageData->Objs.size()));
    putNewFieldObject(count, 0);
    if (count > 0) return count;
    // The first check that asks for no objects brings the ad confirmation or, if that is not
    // showing afterwards, a full-screen ad. The flag is cleared first, so later empty checks pass
    // this by.
    if (isFirstEmptyCheck) {
        isFirstEmptyCheck = false;
        checkADConfirm();
        if (!isAdConfirmShown) showFullScreenAd();
    }
    return 0;
}

void FieldScene::LocationNativeBridgeGetCurrentLocationResult(const std::string& areaName) {
    // Once an area is set, a late or repeated answer is dropped, so the area does not change under
    // a running field.
    if (isAreaSet) return;
    // An empty name means no area was found. The header tells the player, and isAreaSet stays
    // false so that a later answer is still accepted.
    if (areaName.empty()) {
        if (auto* header = dynamic_cast<GameHeaderLayer*>(getChildByTag(kTagHeader))) {
            header->setAreaCleanRate(LocalizedString("LocationErrUnavailable", ""), 0);
        }
        return;
    }
    // An error dialog still open is closed now that the area has come. The test has to stand
    // before the cast, since the child is used without a null check.
    if (isErrDialogShown())
        static_cast<ModalLayer*>(getChildByTag(kTagErrDialog))->disappearAction();
    SaveData& player = save();
    FieldStageData* stage = player.getFieldStageDataByAreaName(areaName);
    // On a first visit the area gets a new record, which joins the save's list so that the next
    // lookup by name finds it.
    if (stage == nullptr) {
        stage = new FieldStageData();
        stage->areaName = areaName;
        stage->id = player.getFieldStageNextID();
        player.stageList.push_back(stage);
    }
    stageData = stage;
    showAreaOnHeader();
    isAreaSet = true;
    // The objects follow one control step later. isAreaSet is already true by then, so another
    // answer in between cannot queue this a second time.
    runAction(engine::Sequence::create({engine::DelayTime::create(kStepSeconds),
                                        engine::CallFunc::create([this] { initFieldObjs(); })}));
}

void FieldScene::showAreaOnHeader() {
    auto* header = dynamic_cast<GameHeaderLayer*>(getChildByTag(kTagHeader));
    if (header == nullptr) return;
    // stageData must be set before this call, as its area name picks both the title and the clean
    // rate.
    const AreaCleanRateData* rate = save().getAreaCleanRateDataByAreaName(stageData->areaName);
    header->setAreaNameWithAction(stageData->areaName);
    header->setAreaCleanRateWithAction(rate->cleanRate);
}

void FieldScene::initCurrentDate() {
    save().rollOverDailyCounters(DuvUtils::getFormattedDate());
}

// The events open in a chain: beating a01 opens ev04, and e01 is looked at only in a call that
// finds ev04 already open. One call therefore opens one event at most.
void FieldScene::unlockStoryEvents() {
    SaveData& player = save();
    if (!contains(player.availableEventIDList, "ev04")) {
        if (contains(player.defeatedEnemies, "a01")) player.availableEventIDList.insert("ev04");
    } else if (!contains(player.availableEventIDList, "ev05")) {
        if (contains(player.defeatedEnemies, "e01")) player.availableEventIDList.insert("ev05");
    }
}

// Goes through the events in story order and stops at the first unfinished one, whether or not it
// can start: with ev04 unfinished and not yet available the answer is false, and ev05 is not
// tried. ev03 is not in the list because it is started directly when ev02 ends.
bool FieldScene::showPendingStoryEvent() {
    SaveData& player = save();
    if (!contains(player.finishedEventIDList, "ev01")) {
        putStoryFieldObjects(kMaxFieldObjects, 1);
        return showEvent("ev01", 1);
    }
    for (const char* id : {"ev02", "ev04", "ev05"}) {
        if (!contains(player.finishedEventIDList, id)) return showEvent(id, 1);
    }
    return false;
}

// Decides what the field opens with. A story event that starts holds back the how-to page, the
// stage icons, the server requests and the saved area name; without one they all run. It is called
// again when ev05 ends, so its steps have to bear repeating.
void FieldScene::initFieldObjs() {
    // Unlocking comes first, so an event opened by the latest win can start in this same pass.
    unlockStoryEvents();
    const bool eventShown = showPendingStoryEvent();
    SaveData& player = save();
    if (!eventShown) {
        // insert().second is true only when "6" was not in the set, so this page comes up once.
        // The lost count is tested first; otherwise the page would be marked as shown before the
        // first defeat.
        if (player.getBattleLostCount() > 0 && player.finishedHowto.insert("6").second) {
            dispHowtoLayer("6");
        }
        createStageIcons();
        sendServerRequests();
    }
    checkNewPrize();
    if (isAreaSet) gameResume();
    if (!eventShown) {
        // The old name has to be compared before setSavedAreaName() overwrites it. An empty one
        // means no area was saved before, so the first area brings no message.
        const std::string saved = player.getSavedAreaName();
        if (!saved.empty() && saved != stageData->areaName) {
            putNewComment(LocalizedString("FieldAreaChanged", ""));
        }
        player.setSavedAreaName(stageData->areaName);
    }
}

// Each request goes out once per launch: the version check first, the status report at a
// later entry once the installation has an id, and the decoration.
void FieldScene::sendServerRequests() {
    GameApp* app = GameApp::getInstance();
    DuvNetWorker* worker = app->netWorker;
    // Without a worker nothing is marked as sent, so a later call can still send the requests.
    if (worker == nullptr) return;
    VolatileData& sent = *app->volatileData;
    const GameServerApi server = GameServerApi::forThisRun();
    SaveData& player = save();
    // The version check and the status report do not go out in the same call. An empty appID
    // leaves the report unmarked, so it is tried again at a later call.
    if (sent.getAppVerChecked()) {
        if (!sent.getGameStatusSend() && !player.appID.empty()) {
            worker->setDelegate(this);
            worker->sendRequest(
                server.gameStatusRequest(player.appID, SysUtilNativeBridge::getVersionNo(),
                                         player.getDustCleanCountTotal(), stageData->areaName));
            // Like the other two flags, this is set on sending and not on an answer, so a request
            // that fails is not repeated through this method while the flag stands.
            sent.setGameStatusSend(true);
        }
    } else {
        worker->setDelegate(this);
        worker->sendRequest(server.versionCheckRequest());
        sent.setAppVerChecked(true);
    }
    if (!sent.getDecoGetSend()) {
        worker->setDelegate(this);
        worker->sendRequest(server.decoRequest(
            player.appID, GameServerApi::languageCode(app->getCurrentLanguageCode() == "ja")));
        sent.setDecoGetSend(true);
    }
}

// Answers are told apart by the request's tag; one with another tag than these two is ignored.
void FieldScene::DuvNetWorkerResponseBack(int tag, std::string body) {
    if (tag == GameServerApi::kTagVersionCheck) {
        const VersionCheckReply reply = VersionCheckReply::read(body);
        checkVersionResult(reply.version, reply.jumpUrl, reply.message, reply.critical);
    } else if (tag == GameServerApi::kTagDeco) {
        FieldDecoration::decoGetProcess(DecoReply::read(body), *GameApp::getInstance()->netWorker,
                                        GameServerApi::forThisRun(), this);
    }
}

void FieldScene::checkVersionResult(const std::string& version, const std::string& jumpUrl,
                                    const std::string& message, bool critical) {
    // This reply is made only for its version comparison, so it carries the version and nothing
    // else. An equal or older version ends here without a dialog.
    VersionCheckReply reply;
    reply.version = version;
    if (!reply.isNewerThan(SysUtilNativeBridge::getVersionNo())) return;
    // Kept in the scene because the dialog is not given the address.
    versionUrl = jumpUrl;
    // A dialog from an earlier answer is taken down first, so that two do not share the tag.
    removeChildByTag(kTagVersionDialog);
    VersionCheckDialog* dialog = VersionCheckDialog::create();
    dialog->initView("system/game_dialog_bg01.png", {578, 382});
    if (critical) {
        // A mandatory update offers no way back into the game.
        dialog->addOKButton("system/button_ok02.png", {210, 87}, {190, 20});
    } else {
        dialog->addOKButton("system/button_ok02.png", {210, 87}, {80, 24});
        dialog->addCancelButton("system/button_cancel01.png", {210, 87}, {302, 24});
    }
    dialog->addTextLine(message, engine::Color4B(40, 40, 40, 255), {42, 314}, 28, 500);
    dialog->setDisableLayer();
    dialog->setDelegate(this);
    addChild(dialog, kTagVersionDialog, kTagVersionDialog);
    dialog->appearAction(true);
}

void FieldScene::createStageIcons() {
    getMainLayer()->createFieldObjIcons(stageData->Objs);
}

// The flag is raised only when the starter accepts the event, so a refusal leaves the field as it
// was. FieldEventMainLayerFinishEvent() lowers it again.
bool FieldScene::showEvent(const std::string& eventId, float delay) {
    if (!FieldEventStarter::showEvent(this, eventId, delay)) return false;
    isEventPlaying = true;
    return true;
}

// Each finished event sets up the next stretch of play. ev03 and ev04 end by placing a01 and e01,
// the same ids whose defeat unlockStoryEvents() waits for before opening ev04 and ev05.
void FieldScene::FieldEventMainLayerFinishEvent(const std::string& eventId) {
    if (eventId == "ev02") {
        // The story goes straight on; the field stays in the event.
        showEvent("ev03", 2.0f);
        return;
    }
    isEventPlaying = false;
    if (eventId == "ev01") {
        dispHowtoLayer("4");
    } else if (eventId == "ev03") {
        // Clearing has to come first; the other way round it would take the story's new object
        // away again.
        removeFieldAllObjs();
        putStoryFieldObjects(1, 2, "a01");
        dispHowtoLayer("5");
    } else if (eventId == "ev04") {
        removeFieldAllObjs();
        putStoryFieldObjects(1, 2, "e01");
    } else if (eventId == "ev05") {
        // With no further event pending, this pass puts out the area's icons and sends the
        // requests that the story held back.
        initFieldObjs();
    }
}

void FieldScene::changeToTopScene() {
    TopScene* title = TopScene::create();
    title->initScene(TopScene::kModeFromField);
    engine::Director::getInstance().replaceScene(
        engine::TransitionFade::create(kTransitionSeconds, title));
}

void FieldScene::onTupTitleBtn() {
    changeToTopScene();
    playEffect(kButtonVoice);
}

// selectedIcon must be set before this call, since its record heads the list given to the game.
void FieldScene::changeToMainGameScene() {
    SaveData& player = save();
    // Both events are opened together: ev03 starts as soon as ev02 ends and would be refused if it
    // were not available by then.
    if (!contains(player.availableEventIDList, "ev02")) {
        player.availableEventIDList.insert("ev02");
        player.availableEventIDList.insert("ev03");
    }
    // The tapped piece first, then the rest of the area's dust in field order.
    FieldObjData* tapped = selectedIcon->getObjData();
    std::vector<FieldObjData*> dust{tapped};
    for (FieldObjData* object : stageData->Objs) {
        // The tapped piece is already at the head, so it is skipped here and does not appear
        // twice. Objects without game data are passed over before their type is read.
        if (object != tapped && object->gameObject != nullptr &&
            object->gameObject->gameObjType == kObjTypeDust) {
            dust.push_back(object);
        }
    }
    playEffect(kSceneChangeSound);
    MainGameScene* game = MainGameScene::create();
    // `dust` holds pointers to the field's own records and not copies, so the game works on the
    // same objects that the field knows.
    game->initScene(0, stageData, dust);
    engine::Director::getInstance().replaceScene(
        engine::TransitionFade::create(kTransitionSeconds, game));
}

void FieldScene::changeToShopScene() {
    // The shop hands no stage record back: the field asks where the player is again.
    ShopScene* shop = ShopScene::create();
    shop->initScene();
    engine::Director::getInstance().replaceScene(
        engine::TransitionFade::create(kTransitionSeconds, shop));
}

void FieldScene::changeToBonusScene() {
    playEffect(kSceneChangeSound);
    // Without a selected icon there is no object to give the bonus scene, so the field carries on
    // instead of changing.
    if (selectedIcon == nullptr) {
        stayOnField();
        return;
    }
    BonusScene* bonus = BonusScene::create();
    bonus->initScene(selectedIcon->getObjData(), stageData);
    engine::Director::getInstance().replaceScene(
        engine::TransitionFade::create(kTransitionSeconds, bonus));
}

void FieldScene::changeToSubGameScene() {
    if (selectedIcon == nullptr) return;
    // Stamina is tested before anything is changed, so a refusal leaves the music, the view
    // controller and the scene as they were and only brings up the error dialog.
    if (!FieldBattleEntry::hasEnoughStamina(*selectedIcon->getObjData())) {
        dispErrModal(kErrStaminaShort);
        return;
    }
    // The battle takes over the stamina; the object stays on the field until it is beaten.
    FieldObjData* tapped = selectedIcon->getObjData();
    selectedIcon->startTupEffect();
    // The field music ends here; onEnterTransitionDidFinish() starts it again on a later entry if
    // nothing is playing by then.
    engine::AudioEngine::getInstance().stopBackgroundMusic();
    playEffect(kSceneChangeSound);
    // Has its counterpart in stayOnField(), which switches back to the default controller.
    ManageControllerNativeBridge::changeToGameViewController();
    GameScene* battle = GameScene::create();
    battle->initScene(0, stageData, {tapped});
    engine::Director::getInstance().replaceScene(
        engine::TransitionFade::create(kTransitionSeconds, battle));
}

// Returns the field to play after a scene change that did not happen. Dropping the selection keeps
// a later change from acting on an old icon, and gameResume() has no effect if the step was never
// paused.
void FieldScene::stayOnField() {
    ManageControllerNativeBridge::changeToDefaultViewController();
    selectedIcon = nullptr;
    gameResume();
}
