/*
 * Runs one dust-throwing game from its list of pieces to the return to the field. A control step
 * every 0.1 s redraws the boxes, moves the thrown piece and tests it for hits, while a flick turns
 * the waiting piece into a flying one. Each piece ends as a miss, a wrong box or a right box, and
 * each way leads back to nextChallenge, which offers the next piece or clears the game. gameObjs
 * is the queue, with deleteFlg marking thrown pieces; dustViews holds the pieces on screen.
 */
#include "scenes/maingame/MainGameScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "app/GameApp.h"
#include "bridges/GyroSensorNativeBridge.h"
#include "bridges/ManageControllerNativeBridge.h"
#include "data/CapsuleResultData.h"
#include "data/GameCapsuleData.h"
#include "data/GameDustData.h"
#include "data/GameTargetData.h"
#include "data/ItemData.h"
#include "data/MainData.h"
#include "data/PrizeConditionChecker.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/RandomSource.h"
#include "engine/core/TransitionFade.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "save/AreaCleanRateData.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/GamePosition.h"
#include "save/SaveData.h"
#include "scenes/field/FieldScene.h"
#include "scenes/maingame/MainGameCapsuleFinishDialog.h"
#include "scenes/maingame/MainGameDustCountView.h"
#include "scenes/maingame/MainGameDustView.h"
#include "scenes/maingame/MainGameMainLayer.h"
#include "scenes/maingame/MainGameNGDustView.h"
#include "scenes/maingame/MainGamePanorama.h"
#include "scenes/maingame/MainGameTargetObject.h"
#include "scenes/maingame/MainGameTargetView.h"
#include "scenes/maingame/MainGameYellCharaView.h"
#include "ui/GameHeaderLayer.h"
#include "ui/NumberFormat.h"
#include "ui/StretchedSprite.h"
#include "util/LocalizedString.h"
#include "util/SceneInputListeners.h"

namespace {

constexpr const char* kControlStepKey = "actionCtrl";
constexpr float kTransitionSeconds = 0.4f;
// Flight and drift are counted in steps, not seconds, so changing this also changes how fast
// pieces fly.
constexpr float kControlStepSeconds = 0.1f;
constexpr int kScreenKindShort = 2;
constexpr int kDustTypeFragment = 8;
constexpr int kDustTypeCapsule = 9;
// A throw needs an upward flick of more than this many points.
constexpr int kMinFlickRise = 50;
// A sideways component beyond this drifts the piece.
constexpr int kDriftThreshold = 140;
// Panorama points per control step, which is about 200 a second.
constexpr int kDriftStep = 20;
const engine::Vec2 kThrowOrigin{320, 160};

// Gravity and where the flight turns and ends, for a weak and a strong flick.
struct FlightShape {
    // Sets the number of steps in a flight; half of it is the number of rising steps. The two
    // targets are in points and are subtracted from the height above the throw origin.
    int gravity;
    int riseTarget;
    int fallTarget;
};
constexpr FlightShape kWeakFlight{12, 300, 700};
constexpr FlightShape kStrongFlight{16, 100, 450};

constexpr const char* kMistakeVoices[] = {"voice/voice_miss01_MISS01.mp3",
                                          "voice/voice_lost01_SE035.mp3",
                                          "voice/voice_miss01_MISS05.mp3"};
constexpr const char* kMissVoices[] = {"voice/voice_failed01_BOM_MISS06.mp3",
                                       "voice/voice_failed02_BOM_MISS04.mp3",
                                       "voice/voice_failed03_BOM_MISS05.mp3"};

GameApp& app() {
    return *GameApp::getInstance();
}

void playEffect(const char* file) {
    engine::AudioEngine::getInstance().playEffect(file);
}

// The cast is unchecked, so every object in the queue must carry dust in gameObject.
const GameDustData* dustOf(const FieldObjData* obj) {
    return static_cast<const GameDustData*>(obj->gameObject);
}

}  // namespace

// Both lists hold objects created in initScene, including the copies of the field's pieces. The
// data they point to belongs elsewhere.
MainGameScene::~MainGameScene() {
    for (GamePosition* position : targetPositions) delete position;
    for (FieldObjData* obj : gameObjs) delete obj;
}

// The pieces must be queued before their textures are loaded, and targetPositions filled before
// the ring is initialised from it. The mode argument is ignored.
bool MainGameScene::initScene(int /*mode*/, FieldStageData* stage,
                              const std::vector<FieldObjData*>& objs) {
    MainData& master = *app().mainData;
    SaveData& save = *app().saveData;
    setContentSize(
        {static_cast<float>(master.designWidth), static_cast<float>(master.designHeight)});
    stageData = stage;
    screenKind = master.screenKind;

    // The capsule goes in before the field's pieces, so it is the first one thrown. The counter is
    // reset only if a card was found; without one, no capsule is queued and the counter stays.
    if (save.isCapsuleAppearTiming() && !master.rareCapsules.empty()) {
        engine::RandomSource& chance = engine::RandomSource::getInstance();
        GameCapsuleData* capsule = master.rareCapsules[chance.next() % master.rareCapsules.size()];
        if (CapsuleResultData* card = getNextCapsuleResult()) {
            // The drawn card is noted on the shared capsule record, where successCapsule reads it
            // back when the capsule lands.
            capsule->capsuleResultId = card->serialId;
            auto* capsuleObj = new FieldObjData();
            capsuleObj->gameObject = capsule;
            gameObjs.push_back(capsuleObj);
            save.setCapsuleCounter(0);
        }
    }
    // Copies are used because deleteFlg is set during play. The stage itself changes only on
    // leaving, in removeProcessedFieldObjs.
    for (const FieldObjData* obj : objs) {
        auto* copy = new FieldObjData();
        copy->copyFrom(*obj);
        gameObjs.push_back(copy);
    }

    for (const GameTargetData* target : master.gameTargets) {
        auto* position = new GamePosition();
        position->Rd = target->angle;
        position->Ds = target->distance;
        position->Sid = master.getGameTargetDataBySerialId(target->serialId);
        targetPositions.push_back(position);
    }
    MainGameMainLayer* ring = MainGameMainLayer::create();
    ring->setAnchorPoint({0, 0});
    ring->setPosition(0, 0);
    ring->initView(targetPositions);
    addChild(ring, kMainLayerTag, kMainLayerTag);
    addCommentFeed();

    // Each distinct picture is loaded once, into a node that stays a child of the scene.
    // dustTexture later takes the texture from there by picture name.
    for (const FieldObjData* obj : gameObjs) {
        for (const std::string& picture : dustOf(obj)->images) {
            if (dustTextures.count(picture) != 0) continue;
            engine::SpriteBatchNode* holder = engine::SpriteBatchNode::create(picture);
            addChild(holder);
            dustTextures[picture] = holder;
        }
    }

    addPanels();
    addEscapeButton();
    SceneInputListeners::attach(this);
    addNgDustView();
    addFlashLayer();
    addGameViews();
    preloadSounds();
    return true;
}

void MainGameScene::addEscapeButton() {
    const bool isShort = screenKind == kScreenKindShort;
    const engine::Size size = isShort ? engine::Size(150, 66) : engine::Size(220, 100);
    const char* picture = "system/button_game_escape01.png";
    engine::MenuItemSprite* button = engine::MenuItemSprite::create(
        StretchedSprite::createAt(picture, size), StretchedSprite::createAt(picture, size),
        [this](engine::Ref*) { onTupBackBtn(); });
    button->setAnchorPoint({0, 0});
    button->setPosition(0, 0);
    engine::Menu* menu = engine::Menu::createWithItem(button);
    menu->setPosition(0, 0);
    addChild(menu, kEscapeButtonTag, kEscapeButtonTag);
}

// The size comes before initView because the mark picture is stretched to it. The view stays
// hidden until a piece lands in a wrong box.
void MainGameScene::addNgDustView() {
    MainGameNGDustView* mark = MainGameNGDustView::create();
    mark->setContentSize({240, 240});
    mark->initView();
    mark->setVisible(false);
    addChild(mark, kNgDustViewTag, kNgDustViewTag);
}

void MainGameScene::preloadSounds() {
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.setEffectsVolume(1.0f);
    // Music that is already playing is left alone, here and in onEnterTransitionDidFinish.
    if (!audio.isBackgroundMusicPlaying()) audio.preloadBackgroundMusic("sound/bgm_battle01.mp3");
    for (const char* effect :
         {"sound/se_get_new_item01.mp3", "sound/se_game_uchide01.mp3",
          "voice/voice_miss01_MISS01.mp3", "voice/voice_miss01_MISS05.mp3",
          "voice/voice_lost01_SE035.mp3", "voice/voice_nice01_TASSEI02.mp3",
          "voice/voice_capsule01_TASSEI10.mp3", "voice/voice_failed01_BOM_MISS06.mp3",
          "voice/voice_failed02_BOM_MISS04.mp3", "voice/voice_failed03_BOM_MISS05.mp3",
          "voice/voice_failed04_BOM_MISS08.mp3", "voice/voice_result01_TASSEI06.mp3",
          "voice/voice_result02_TASSEI08.mp3"}) {
        audio.preloadEffect(effect);
    }
}

void MainGameScene::onEnterTransitionDidFinish() {
    engine::Scene::onEnterTransitionDidFinish();
    GyroSensorNativeBridge::startGyroSystem(10);
    // Resuming comes before nextChallenge, so that if the list is empty the pause made by
    // gameClear stays in force.
    gameResume();
    // The field always hands over the tapped piece; an empty list simply finishes at once.
    nextChallenge();
    if (stageData != nullptr) {
        const AreaCleanRateData* area = findCleanArea();
        // An area with no saved entry shows a rate of 0.
        getHeader()->setAreaCleanRate(stageData->areaName, area != nullptr ? area->cleanRate : 0);
    }
    // Draws the boxes without waiting for the first control step. It must follow nextChallenge:
    // with dustViews still empty, dustAction would offer a piece itself and the same one would
    // then appear twice.
    updateMainViewByRotation(0);
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    if (!audio.isBackgroundMusicPlaying()) {
        audio.playBackgroundMusic("sound/bgm_battle01.mp3", true);
    }
    // The pause undoes the resume above, so the control step does not run behind the instructions.
    if (app().saveData->finishedHowto.count("0") == 0) {
        gamePause();
        dispHowtoLayer("0");
    }
}

void MainGameScene::onExitTransitionDidStart() {
    engine::Scene::onExitTransitionDidStart();
    cleanup();
}

// Only stores the angle; the picture follows at the next control step.
void MainGameScene::updateGyroParams(float /*x*/, float /*y*/, float heading) {
    // The host may count whole turns into the heading; a value that is no angle is ignored.
    const std::optional<float> angle = MainGamePanorama::viewAngleFromHeading(heading);
    if (!angle) return;
    viewAngle = *angle;
    // The box angles are shifted in place, so the first valid heading alone may do it.
    if (isGyroReceived) return;
    isGyroReceived = true;
    getMainLayer()->updateDustBoxInitPosition(viewAngle);
}

MainGameMainLayer* MainGameScene::getMainLayer() const {
    return static_cast<MainGameMainLayer*>(getChildByTag(kMainLayerTag));
}

void MainGameScene::actionCtrl(float /*dt*/) {
    // stepViewAngle corrects the stored angle as well as returning the one to draw with.
    // updateMainViewByRotation reads the stored one too, so the step has to come first.
    updateMainViewByRotation(MainGamePanorama::stepViewAngle(viewAngle));
    getMainLayer()->checkTargetAction();
    updateCommentViews();
    checkYellCharaView();
    checkYellCharaComment();
}

// Stops the control step and sets isPaused, which also keeps dustAction from offering the next
// piece. Actions run on the scene are not stopped here; showMistakeEventViews and gameClear rely
// on that for their delays.
void MainGameScene::gamePause() {
    isPaused = true;
    unschedule(kControlStepKey);
    getDustCount()->stopInitAction();
}

void MainGameScene::gameResume() {
    isPaused = false;
    // A repeated resume must not schedule the step a second time.
    if (!isScheduled(kControlStepKey)) {
        schedule([this](float dt) { actionCtrl(dt); }, kControlStepSeconds, kControlStepKey);
    }
    getDustCount()->startInitAction();
}

// Boxes are placed by the angle passed in, pieces by the offset taken from the stored viewAngle.
void MainGameScene::updateMainViewByRotation(float angle) {
    viewOffset = MainGamePanorama::viewOffsetOf(viewAngle);
    getMainLayer()->updateTargetViews(angle);
    // Once the game is cleared the boxes still follow the player, but no piece is moved or
    // offered.
    if (isCleared) return;
    // Moving comes before the hit test, so hits are judged at the new positions.
    dustAction(viewOffset);
    checkCollisions();
}

void MainGameScene::dustAction(int offset) {
    constexpr int kCircumference = MainGamePanorama::kCircumference;
    const float width = getContentSize().width;
    const int halfWidth = static_cast<int>(width * 0.5);
    const int screenWidth = static_cast<int>(width);
    // A copy is walked because removeDustView takes entries out of dustViews.
    const std::vector<MainGameDustView*> views = dustViews;
    for (MainGameDustView* view : views) {
        // A piece not yet thrown keeps its resting place however the player turns.
        if (view->state != MainGameDustView::kFlying) continue;
        float worldX = view->worldX + static_cast<float>(view->moveX);
        // The ring closes on itself: 5110 + 20 becomes 10.
        if (worldX >= kCircumference) worldX -= kCircumference;
        if (worldX < 0) worldX += kCircumference;
        view->worldX = static_cast<int>(worldX);

        const int d = MainGamePanorama::distanceFromView(offset, view->worldX, screenWidth);

        // The piece is gone one step after covering the radius. A weak throw advances 68 at a
        // time, so it moves 13 times and is removed at 884, past the limit of about 882.9.
        if (view->progress >= view->progressStep + MainGamePanorama::kRadius) {
            removeDustView(view);
            missThrowEvent();
            continue;
        }
        view->setPositionX(static_cast<float>(halfWidth + d));
        // A weak throw rises at progress 0 to 340, six steps in all, and falls from 408 on. The
        // scale shrinks at every step, to about 0.53 at the top.
        if (view->progress < MainGamePanorama::kHalfRadius) {
            view->setPositionY(view->getPositionY() + view->riseStep);
            view->setScale(view->getScale() * 0.9f);
        } else {
            view->setPositionY(view->getPositionY() - view->fallStep);
            view->setScale(view->getScale() * 0.95f);
        }
        // Raised before the hit test, so a weak throw can already hit at 408, right after its last
        // rising step.
        view->progress += view->progressStep;
    }
    // After a miss the next piece comes at once, and after a right box at the following step. A
    // wrong box or a capsule dialog pauses the game, so this waits for the resume.
    if (dustViews.empty() && !isPaused) nextChallenge();
}

void MainGameScene::removeDustView(MainGameDustView* view) {
    // The view must be listed, as erasing the end iterator is undefined. It leaves the list before
    // removeFromParent, which may destroy it.
    dustViews.erase(std::find(dustViews.begin(), dustViews.end(), view));
    view->removeFromParent();
}

void MainGameScene::checkCollisions() {
    const std::vector<MainGameDustView*> views = dustViews;
    for (MainGameDustView* view : views) {
        MainGameTargetView* box =
            getMainLayer()->getHitTarget(view->progress, view->getPosition(), 1);
        if (box == nullptr) continue;
        // Read before the view is removed, since the view may not exist afterwards.
        const GameDustData* dust = view->dust;
        removeDustView(view);
        // The box plays its taking animation only for the right kind of dust.
        if (checkResultType(dust, box->getTargetObject()->target) == 1) box->putInAction();
    }
}

// Returns 1 for the right box and 0 for a wrong one, after setting off the matching outcome.
int MainGameScene::checkResultType(const GameDustData* dust, const GameTargetData* box) {
    if (dust->dustType != box->dustType) {
        mistakeTarget(dust, box);
        return 0;
    }
    if (dust->dustType == kDustTypeCapsule) {
        // The cast is unchecked, so any dust of the capsule type must really be a GameCapsuleData.
        successCapsule(static_cast<const GameCapsuleData*>(dust));
    } else {
        successTarget(dust);
    }
    return 1;
}

// Leaves the game running: the piece is already off the screen and dustAction offers the next one.
// The messages are spaced a second apart, and a zero gain gets none.
void MainGameScene::successTarget(const GameDustData* dust) {
    pointGet(dust);
    const std::string name = dust->localizedName();
    addCommentViewWithDelay(
        NumberFormat::formatWords(LocalizedString("MainGameSuccessDlgMsg1", ""), {name}), 0.1f);
    char amount[32];
    if (dust->cleanPoint > 0) {
        // cleanPoint is in tenths of a percent: 15 reads "+1.5%".
        std::snprintf(amount, sizeof amount, "+%.1f%%", dust->cleanPoint / 10.0);
        addCommentViewWithDelay(
            std::string(LocalizedString("MainGameSuccessDlgMsg2", "")) + " " + amount, 1.1f);
    }
    if (dust->syscoin > 0) {
        std::snprintf(amount, sizeof amount, "+%d", dust->syscoin);
        addCommentViewWithDelay(
            std::string(LocalizedString("MainGameSuccessDlgMsg3", "")) + " " + amount, 2.1f);
    }
    playEffect("voice/voice_nice01_TASSEI02.mp3");
}

void MainGameScene::pointGet(const GameDustData* dust) {
    MainData& master = *app().mainData;
    SaveData& save = *app().saveData;
    // The totals grow for every right throw, even when no saved area matches and the area's rate
    // stays as it was.
    totalCleanPoint += dust->cleanPoint;
    totalSyscoin += dust->syscoin;
    ++thrownDustCounts[dust->serialId];

    const bool isFragment = dust->dustType == kDustTypeFragment;
    if (isFragment) {
        // A fragment's serial id doubles as its item id. Without a matching item nothing is added,
        // and fragments stay out of the daily and total counts.
        if (const ItemData* item = master.getItemDataBySerialId(dust->serialId)) {
            save.addUsableItem(save.getUsableItem(dust->serialId), 1, item);
        }
    } else {
        save.setDustCleanCountDaily(save.getDustCleanCountDaily() + 1);
        save.setDustCleanCountTotal(save.getDustCleanCountTotal() + 1);
    }
    if (dust->syscoin > 0) {
        save.addSyscoinNum(dust->syscoin);
        getHeader()->setCoinNumberWithAction(save.syscoinNum);
    }
    if (dust->cleanPoint > 0) {
        if (AreaCleanRateData* area = findCleanArea()) {
            area->addCleanRate(dust->cleanPoint);
            getHeader()->setAreaCleanRateWithAction(area->cleanRate);
        }
    }
    // After the area's rate has moved, so that a throw reaching an area-rate prize counts.
    if (!isFragment) checkPrizeCondition();
}

void MainGameScene::mistakeTarget(const GameDustData* dust, const GameTargetData* box) {
    showMistakeEventViews(dust, box);
}

void MainGameScene::showMistakeEventViews(const GameDustData* /*dust*/, const GameTargetData* box) {
    // Stops the step for the 1.5 s the mark is shown. The piece is already out of dustViews, so
    // without the pause the next one would appear straight away.
    gamePause();
    auto* mark = static_cast<MainGameNGDustView*>(getChildByTag(kNgDustViewTag));
    // Set every time, because the last showing left the mark 50 points higher.
    mark->setPosition(320 - mark->getContentSize().width * 0.5f, 400);
    mark->appearAction();
    getYellChara()->changeToNgState();
    putYellCharaComment(NumberFormat::formatWords(LocalizedString("MainGameMistakeYellCmnt1", ""),
                                                  {box->localizedName()}));
    // Runs on the scene as an action, so the pause above does not hold it up.
    runAction(
        engine::Sequence::create({engine::DelayTime::create(1.5f),
                                  engine::CallFunc::create([this] { delayedNextChallenge(); })}));
    playEffect(kMistakeVoices[mistakeVoiceIndex]);
    // The voices take turns; the 3 must match the length of kMistakeVoices.
    mistakeVoiceIndex = (mistakeVoiceIndex + 1) % 3;
}

// Only plays a voice. The missed piece stays marked as thrown, so it is not offered again.
void MainGameScene::missThrowEvent() {
    playEffect(kMissVoices[missVoiceIndex]);
    missVoiceIndex = (missVoiceIndex + 1) % 3;
}

void MainGameScene::checkPrizeCondition() {
    PrizeConditionChecker::checkDustGamePrizes();
}

// Goes through the queue in order. The flag is set by the throw, so a piece still waiting is
// returned again.
FieldObjData* MainGameScene::getNextObjData() const {
    for (FieldObjData* obj : gameObjs) {
        if (!obj->deleteFlg) return obj;
    }
    return nullptr;
}

// Puts the piece at rest and leaves it waiting for a flick. startDustThrowAction finds the view by
// its tag, so no two pieces should wait at once.
void MainGameScene::dustAppearAction(const GameDustData* dust) {
    MainGameDustView* view = MainGameDustView::create();
    view->setContentSize({kDustViewSize, kDustViewSize});
    view->setAnchorPoint({0.5f, 0.5f});
    view->setScale(1);
    view->state = MainGameDustView::kWaiting;
    view->initView(dustTexture(dust));
    view->setPosition(kDustRestX, kDustRestY);
    view->dust = dust;
    addChild(view, kDustViewTag, kDustViewTag);
    dustViews.push_back(view);
    view->appearAction();
    view->startInitAction();

    // The waiting piece is not marked yet and so is included: three pieces count 3, 2, 1.
    getDustCount()->updateCountView(
        static_cast<int>(std::count_if(gameObjs.begin(), gameObjs.end(),
                                       [](const FieldObjData* obj) { return !obj->deleteFlg; })));
    getDustCount()->appearAction();
    putYellCharaComment(NumberFormat::formatWords(LocalizedString("MainGameDustNameTxt1", ""),
                                                  {dust->localizedName()}));
    if (dust->dustType == kDustTypeCapsule) {
        showCapsuleParticle({kDustRestX, kDustRestY});
        playEffect("sound/se_game_uchide01.mp3");
    }
    if (const GameTargetData* box = app().mainData->getGameTargetDataByDustType(dust->dustType)) {
        const std::string intro = NumberFormat::formatWords(
            LocalizedString("MainGameDustIntro", ""), {box->localizedName()});
        putYellCharaComment(intro);
        refreshYellMessage({intro});
    }
}

engine::Texture2D* MainGameScene::dustTexture(const GameDustData* dust) const {
    // A piece without pictures, or one whose picture was not loaded in initScene, gives null.
    if (dust->images.empty()) return nullptr;
    auto holder = dustTextures.find(dust->images.front());
    return holder != dustTextures.end() ? holder->second->getTexture() : nullptr;
}

void MainGameScene::nextChallenge() {
    getYellChara()->changeToNormalState();
    if (FieldObjData* next = getNextObjData()) {
        currentObj = next;
        dustAppearAction(dustOf(next));
        return;
    }
    // Reached when every piece has been thrown, whether it hit or not.
    gameClear();
}

void MainGameScene::delayedNextChallenge() {
    // Resuming first matters after the last piece: gameClear pauses again, and that pause has to
    // be the final word.
    gameResume();
    nextChallenge();
}

void MainGameScene::gameClear() {
    // Keeps later steps from finding dustViews empty and clearing the game again.
    isCleared = true;
    gamePause();
    runAction(
        engine::Sequence::create({engine::DelayTime::create(1.0f),
                                  engine::CallFunc::create([this] { showClearEventViews(); })}));
}

bool MainGameScene::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    touchStartPoint = touch->getLocation();
    touchLastPoint = touchStartPoint;
    isTouchMoved = false;
    // Claims the touch, so that its end is reported to onTouchEnded.
    return true;
}

void MainGameScene::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void MainGameScene::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    const engine::Vec2& end = touch->getLocation();
    const int dy = static_cast<int>(end.y - touchStartPoint.y);
    // Only the start and end points count, not the path. A rise of 50 does nothing, 51 throws, and
    // downward flicks are ignored.
    if (dy <= kMinFlickRise) return;
    const int dx = static_cast<int>(end.x - touchStartPoint.x);
    startDustThrowAction(kThrowOrigin, dx, dy);
}

void MainGameScene::startDustThrowAction(const engine::Vec2& origin, int dx, int dy) {
    // A second flick during the flight stops here, because the current piece is already marked.
    if (currentObj == nullptr || currentObj->deleteFlg) return;
    currentObj->deleteFlg = true;
    auto* view = static_cast<MainGameDustView*>(getChildByTag(kDustViewTag));
    if (view == nullptr) return;
    SaveData& save = *app().saveData;
    // Every throw counts, hit or miss; initScene sets the counter back when it queues a capsule.
    save.setCapsuleCounter(save.getCapsuleCounter() + 1);

    // A flick to the right lowers worldX, as the screen position grows with viewOffset - worldX.
    // With dx = 150 the piece drifts by -20 each step.
    view->moveX = dx > kDriftThreshold ? -kDriftStep : dx < -kDriftThreshold ? kDriftStep : 0;
    view->worldX =
        static_cast<int>(viewOffset + static_cast<int>(view->getContentSize().width) * 0.5);
    view->progress = 0;
    view->stopInitAction();

    const int strongFrom = screenKind == kScreenKindShort ? 140 : 180;
    const FlightShape& shape = dy < strongFrom ? kWeakFlight : kStrongFlight;
    // Equals the number of rising steps: 6 for the weak flight and 8 for the strong one.
    const float halfGravity = static_cast<float>(shape.gravity / 2);
    const float height = getContentSize().height;
    // Rounded up by adding 1 and cutting: 814.87 / 12 gives 68, and 814.87 / 16 gives 51.
    view->progressStep =
        static_cast<int>(static_cast<float>(MainGamePanorama::kRadius / shape.gravity) + 1.0);
    // On a scene 960 high, a weak throw rises (960 - 160 - 300) / 6 = 83 points a step and falls
    // (960 - 160 - 700) / 6 = 16.
    view->riseStep = static_cast<int>((height - origin.y - shape.riseTarget) / halfGravity);
    view->fallStep = static_cast<int>((height - origin.y - shape.fallTarget) / halfGravity);
    // Set once the steps are ready; from here on dustAction moves the piece.
    view->state = MainGameDustView::kFlying;
    getDustCount()->disappearAction();
    playEffect("sound/se_bean_shot01.mp3");
}

void MainGameScene::onKeyReleased(engine::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode == engine::KeyCode::Back) changeToFieldScene();
}

void MainGameScene::onTupBackBtn() {
    changeToFieldScene();
}

CapsuleResultData* MainGameScene::getNextCapsuleResult() const {
    const std::vector<CapsuleResultData*>& cards = app().mainData->capsuleResults;
    // Also keeps the modulo below from dividing by zero.
    if (cards.empty()) return nullptr;
    return cards[engine::RandomSource::getInstance().next() % cards.size()];
}

// Areas are matched by name. Null means there is no stage or no saved entry for it, and callers
// must allow for both.
AreaCleanRateData* MainGameScene::findCleanArea() const {
    if (stageData == nullptr) return nullptr;
    for (AreaCleanRateData* area : app().saveData->cleanAreas) {
        if (area->areaName == stageData->areaName) return area;
    }
    return nullptr;
}

void MainGameScene::successCapsule(const GameCapsuleData* capsule) {
    const CapsuleResultData* card =
        app().mainData->getCapsuleResultDataBySerialID(capsule->capsuleResultId);
    // A card the tables do not know is neither kept nor shown; the next piece follows.
    if (card == nullptr) return;
    gamePause();
    SaveData& save = *app().saveData;
    // insert reports whether the id was new, so a card won again opens the dialog as already
    // owned. Prizes are checked afterwards, with the new card in the set.
    const bool isNew = save.achievedCapsuleIDList.insert(card->serialId).second;
    checkPrizeCondition();
    static_cast<MainGameCapsuleFinishDialog*>(getChildByTag(kCapsuleDialogTag))
        ->openWith(card, isNew);
}

void MainGameScene::showCapsuleParticle(const engine::Vec2& point) {
    // Takes away an earlier effect that is still playing, so the tag stays unique.
    removeChildByTag(kCapsuleParticleTag);
    addChild(MainGameMainLayer::createTargetEffect(point), kCapsuleParticleTag,
             kCapsuleParticleTag);
}

// Missed and wrongly sorted pieces leave the field too, since the throw itself sets the flag.
// Pieces not yet thrown stay there when the player escapes early.
void MainGameScene::removeProcessedFieldObjs() {
    if (stageData == nullptr) return;
    for (const FieldObjData* obj : gameObjs) {
        // The capsule never stood on the field.
        if (obj->deleteFlg && dustOf(obj)->dustType != kDustTypeCapsule) {
            stageData->removeFieldObjById(obj->id);
        }
    }
}

void MainGameScene::changeToFieldScene() {
    // The button and the back key both lead here, and a second call during the fade would build
    // another field scene.
    if (isLeaving) return;
    isLeaving = true;
    GyroSensorNativeBridge::stopGyroSystem();
    gamePause();
    ManageControllerNativeBridge::changeToDefaultViewController();
    // Must come before the field scene is built and given stageData, so that it gets the stage
    // without the thrown pieces.
    removeProcessedFieldObjs();
    FieldScene* field = FieldScene::create();
    field->initScene(FieldScene::kEntryMainGame);
    field->setFieldStageData(stageData);
    engine::Director::getInstance().replaceScene(
        engine::TransitionFade::create(kTransitionSeconds, field));
}
