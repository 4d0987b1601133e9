/*
 * Pays for a won battle, then plays its outcome as a chain of timed steps. initScene() pays before
 * it builds the children, because the dialog is built from the totals and the item list that
 * pointGet() leaves in the members. Once the entry transition is over, actionCtrl() ticks the
 * change view; the view's callback starts the flash, the end of the flash starts a delay, and the
 * delay opens the dialog. A tap there hands the stage record on to a new field scene.
 */
#include "scenes/battle/ResultScene.h"

#include <algorithm>

#include "app/GameApp.h"
#include "data/AppSysUtil.h"
#include "data/EnemyData.h"
#include "data/ItemData.h"
#include "data/MainData.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/RandomSource.h"
#include "engine/core/TransitionFade.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/StillLayer.h"
#include "save/AreaCleanRateData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"
#include "save/UsableItem.h"
#include "scenes/battle/GameResultDialog.h"
#include "scenes/battle/ResultBgLayer.h"
#include "scenes/battle/ResultEnemyChangeView.h"
#include "scenes/field/FieldScene.h"
#include "ui/GamePanelLayout.h"
#include "ui/StretchedSprite.h"
#include "ui/TapWaitSign.h"

namespace {

constexpr const char* kControlStepKey = "actionCtrl";
constexpr float kControlStepSeconds = 0.1f;
constexpr float kTransitionSeconds = 0.4f;
constexpr int kScreenKindShort = 2;

// At x 160 the view is centred over the 640-wide dialog: 160 + 320 + 160 = 640.
constexpr float kChangeViewSize = 320;
const engine::Vec2 kChangeViewOrigin{160, 240};
// The dialog's place and size: lower on the short screen.
const engine::Size kDialogSize{640, 800};
constexpr float kDialogYShort = 0;
constexpr float kDialogY = 200;

constexpr const char* kReformedSound = "sound/se_get_new_item02.mp3";
constexpr const char* kDialogSound = "sound/se_get_new_item01.mp3";
constexpr const char* kDialogVoice = "voice/voice_result03_TASSEI01.mp3";

GameApp& app() {
    return *GameApp::getInstance();
}

void playEffect(const char* file) {
    engine::AudioEngine::getInstance().playEffect(file);
}

}  // namespace

bool ResultScene::initScene(const EnemyData* enemy, FieldStageData* stage, int level) {
    const MainData& master = *app().mainData;
    const engine::Size size(static_cast<float>(master.designWidth),
                            static_cast<float>(master.designHeight));
    setContentSize(size);
    // pointGet() finds the area by this record's name, so it is set before that call.
    stageData = stage;

    const std::vector<const EnemyData*> enemies{enemy};
    pointGet(enemies, level);

    addChild(StretchedSprite::createAt("system/transparent01.png", size), kTouchBackTag,
             kTouchBackTag);
    engine::StillLayer* still = engine::StillLayer::create();
    still->setContentSize(size);
    addChild(still, kStillLayerTag, kStillLayerTag);

    ResultBgLayer* bg = ResultBgLayer::create();
    bg->setContentSize(size);
    bg->initView();
    still->addChild(bg, kBgLayerTag, kBgLayerTag);

    ResultEnemyChangeView* change = ResultEnemyChangeView::create();
    change->setContentSize({kChangeViewSize, kChangeViewSize});
    change->setAnchorPoint({0, 0});
    change->setPosition(kChangeViewOrigin);
    change->initView(enemy);
    still->addChild(change, kEnemyChangeTag, kEnemyChangeTag);

    GameResultDialog* dialog = GameResultDialog::create();
    dialog->setAnchorPoint({0, 0});
    dialog->setContentSize(kDialogSize);
    dialog->initView(enemies, rewardCoins, rewardCleanPoints, droppedItemIds);
    dialog->setPosition(0, master.screenKind == kScreenKindShort
                               ? kDialogYShort
                               : GamePanelLayout::fromTop(kDialogY, size.height));
    dialog->setDisableLayer();
    dialog->setDelegate(this);
    still->addChild(dialog, kResultDialogTag, kResultDialogTag);
    // The sign bobs while the rest of the dialog holds still, and nothing is drawn over it.
    still->drawOver(dialog->getWaitSign());

    // A child of the scene with a higher z-order than the still layer, so it covers the backdrop
    // and the person together. It waits hidden until enemyChange() shows it.
    engine::LayerColor* flash =
        engine::LayerColor::create(engine::Color4B(250, 250, 250, 255), size.width, size.height);
    flash->setAnchorPoint({0, 0});
    flash->setPosition(0, 0);
    flash->setVisible(false);
    addChild(flash, kFlashTag, kFlashTag);
    addKeyListener();
    preloadSounds();
    return true;
}

// Adds to members that start at 0 and then pays the whole sums, so it may run only once per scene:
// a second call would pay the first reward again.
void ResultScene::pointGet(const std::vector<const EnemyData*>& enemies, int firstLevel) {
    SaveData& save = *app().saveData;
    for (size_t i = 0; i < enemies.size(); ++i) {
        const EnemyData* enemy = enemies[i];
        // The first enemy counts at the level it was fought at, any further one at the level in
        // its own record.
        const int level = i == 0 ? firstLevel : enemy->level;
        rewardCoins += AppSysUtil::getEnemySysCoinByCondition(enemy, level);
        rewardCleanPoints += enemy->cleanPoint;
        const std::string dropped = drawDropItem(enemy);
        // An item drawn for two enemies is listed and handed out once. Coins and clean points are
        // already added by now, so skipping the rest of the turn does not lose them.
        if (dropped.empty() || std::count(droppedItemIds.begin(), droppedItemIds.end(), dropped))
            continue;
        droppedItemIds.push_back(dropped);
        receiveDropItem(dropped);
    }
    save.addSyscoinNum(rewardCoins);
    AreaCleanRateData* area = save.getAreaCleanRateDataByAreaName(stageData->areaName);
    area->addCleanRate(rewardCleanPoints);
}

// Ids {a, b} with weights {3, 1} give the list a, a, a, b; a draw of 7 takes index 7 % 4 = 3,
// which is b.
std::string ResultScene::drawDropItem(const EnemyData* enemy) {
    // Each candidate stands in the list as often as its weight.
    std::vector<const std::string*> weighted;
    // The two lists may differ in length: an id without a weight, or a weight without an id, takes
    // no part.
    const size_t candidates = std::min(enemy->dropItemIDs.size(), enemy->dropItemWeights.size());
    for (size_t i = 0; i < candidates; ++i) {
        for (int w = 0; w < enemy->dropItemWeights[i]; ++w) {
            weighted.push_back(&enemy->dropItemIDs[i]);
        }
    }
    // Weights of 0 or less add no entry, so the list can be empty even when there are candidates,
    // and the modulo below needs at least one.
    if (weighted.empty()) return "";
    const uint32_t draw = engine::RandomSource::getInstance().next();
    const std::string& picked = *weighted[draw % weighted.size()];
    // An id the item table does not know cannot be held or shown: it counts as no drop.
    return app().mainData->getItemDataBySerialId(picked) != nullptr ? picked : "";
}

// Expects an id that drawDropItem() has let through: `item` is read unchecked. When the count
// already stands at maxCount nothing changes in the save, yet the id stays in droppedItemIds and
// the dialog still receives it.
void ResultScene::receiveDropItem(const std::string& itemId) {
    SaveData& save = *app().saveData;
    const ItemData* item = app().mainData->getItemDataBySerialId(itemId);
    if (UsableItem* held = save.getUsableItem(itemId)) {
        if (held->count < item->maxCount) ++held->count;
        return;
    }
    // The save's list holds this raw pointer from here on; the scene keeps no copy and does not
    // delete it.
    auto* fresh = new UsableItem();
    fresh->itemID = itemId;
    fresh->count = 1;
    save.usableItems.push_back(fresh);
}

void ResultScene::addKeyListener() {
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode code, engine::Event* event) {
        onKeyReleased(code, event);
    };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        keys, this);
}

// These are the files that showChangedEnemy() and showResultDialog() play later; a sound added
// there belongs in this list too.
void ResultScene::preloadSounds() {
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    for (const char* effect : {kReformedSound, kDialogSound, kDialogVoice}) {
        audio.preloadEffect(effect);
    }
}

void ResultScene::onEnterTransitionDidFinish() {
    engine::Scene::onEnterTransitionDidFinish();
    // The control steps begin only now, so no part of the flicker is spent during the entry
    // transition.
    schedule([this](float dt) { actionCtrl(dt); }, kControlStepSeconds, kControlStepKey);
    engine::LayerColor* flash = getFlashLayer();
    if (flash->isVisible()) flash->setVisible(false);
}

void ResultScene::onExitTransitionDidStart() {
    engine::Scene::onExitTransitionDidStart();
    cleanup();
}

void ResultScene::onKeyReleased(engine::KeyCode /*keyCode*/, engine::Event* /*event*/) {}

// The view goes first: when its action() calls enemyChange(), flashStep is already 1 at the check
// below and the flash takes its first step in the same tick. The opacity then runs 80, 60, 40, 20,
// 0, 0 while flashStep climbs from 2 to 7, and 7 > 6 ends the flash on its sixth tick.
void ResultScene::actionCtrl(float /*dt*/) {
    getEnemyChangeView()->action();
    // 0 stands for no flash, both before it starts and after it has ended.
    if (flashStep <= 0) return;
    // The sixth step would reach -20, which the cast to uint8_t would turn into 236, nearly
    // opaque; the floor at 0 prevents that.
    flashOpacity = std::max(0, flashOpacity - kFlashFadeStep);
    getFlashLayer()->setOpacity(static_cast<uint8_t>(flashOpacity));
    if (++flashStep > kFlashSteps) {
        showChangedEnemy();
        flashStep = 0;
    }
}

void ResultScene::enemyChange() {
    getFlashLayer()->setVisible(true);
    flashStep = 1;
}

void ResultScene::showChangedEnemy() {
    getFlashLayer()->setVisible(false);
    // Leaves the view on the reformed picture, which it has been showing under the flash since the
    // tick after the flicker ended.
    getEnemyChangeView()->finishEnemyView();
    playEffect(kReformedSound);
    runAction(engine::Sequence::create({engine::DelayTime::create(kDialogDelaySeconds),
                                        engine::CallFunc::create([this] { showResultDialog(); })}));
}

void ResultScene::showResultDialog() {
    getResultDialog()->appearAction();
    // The dialog's opaque frame stands over the whole reformed person on every screen: drawn
    // under it, the person would cost a scaled picture a frame for nothing.
    getEnemyChangeView()->setVisible(false);
    playEffect(kDialogSound);
    playEffect(kDialogVoice);
}

bool ResultScene::GameResultDialogOnTup(int /*dialogTag*/) {
    // The dialog goes: the reformed person stands on the backdrop while the field fades in.
    getEnemyChangeView()->setVisible(true);
    changeToFieldScene();
    return true;
}

void ResultScene::changeToFieldScene() {
    // The new field gets the same stage record that initScene() received; this scene only borrowed
    // it.
    FieldScene* field = FieldScene::create();
    field->setFieldStageData(stageData);
    field->initScene(FieldScene::kEntryBattleResult);
    engine::Director::getInstance().replaceScene(
        engine::TransitionFade::create(kTransitionSeconds, field));
}

// Tags are unique only among the children of one parent: kBgLayerTag and kStillLayerTag are both
// 1. Each getter therefore has to ask the right parent, and since the casts are unchecked, they
// work only after initScene() has added the children.
ResultEnemyChangeView* ResultScene::getEnemyChangeView() const {
    return static_cast<ResultEnemyChangeView*>(getStillLayer()->getChildByTag(kEnemyChangeTag));
}

GameResultDialog* ResultScene::getResultDialog() const {
    return static_cast<GameResultDialog*>(getStillLayer()->getChildByTag(kResultDialogTag));
}

engine::StillLayer* ResultScene::getStillLayer() const {
    return static_cast<engine::StillLayer*>(getChildByTag(kStillLayerTag));
}

engine::LayerColor* ResultScene::getFlashLayer() const {
    return static_cast<engine::LayerColor*>(getChildByTag(kFlashTag));
}
