/*
 * Plays a family member's visit, from walking in to handing over a gift, then returns to the
 * field. onEnter() adds the visitor, whose arrival starts the event; actionCtrl() ticks the stage
 * and the comment panel and starts the slot once the lines are through. A tap stops the slot, and
 * after a delay the gift is paid into the save data and named in the dialog. The flags
 * isSlotStarted, isSlotStopped and isLeaving let each of those turns happen only once.
 */
#include "scenes/bonus/BonusScene.h"

#include <algorithm>

#include "app/GameApp.h"
#include "data/FamilyCharaData.h"
#include "data/ItemData.h"
#include "data/MainData.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionFade.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Sprite.h"
#include "save/AreaCleanRateData.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "save/SaveData.h"
#include "scenes/bonus/BonusBgLayer.h"
#include "scenes/bonus/BonusItemGetDialog.h"
#include "scenes/bonus/BonusMainCommentLayer.h"
#include "scenes/bonus/BonusMainLayer.h"
#include "scenes/field/FieldScene.h"
#include "ui/GameHeaderLayer.h"
#include "ui/GamePanelLayout.h"
#include "ui/GameStatusLayer.h"
#include "ui/NumberFormat.h"
#include "ui/PlacedPanel.h"
#include "ui/StretchedSprite.h"
#include "util/LocalizedString.h"
#include "util/SceneInputListeners.h"

namespace {

// The check, the start and the stop of the control step all go by this one key.
constexpr const char* kControlStepKey = "actionCtrl";
constexpr const char* kFanfare = "sound/se_result_sound01.mp3";
constexpr float kControlStepSeconds = 0.1f;
constexpr float kTransitionSeconds = 0.4f;
constexpr int kScreenKindShort = 2;
// An item of this type is paid out as effectValue coins instead of joining the held items.
constexpr int kCoinItemType = 4;

// Where the scene's parts stand on one kind of screen.
struct BonusLayout {
    engine::Rect header;
    engine::Rect status;
    engine::Rect comment;
    engine::Rect mainLayer;
    float panelScale;
    float commentScale;
};

BonusLayout layoutFor(int screenKind, const engine::Size& size) {
    const float width = size.width;
    // The header and the status panel stand where every game scene has them.
    const GamePanelLayout panels = GamePanelLayout::forScreen(screenKind, size.height);
    const auto rectOf = [](const GamePanelLayout::Rect& rect) {
        return engine::Rect(rect.x, rect.y, rect.width, rect.height);
    };
    const engine::Rect header = rectOf(panels.header);
    const engine::Rect status = rectOf(panels.status);
    // Below the full-size header the 640 x 960 screen has no room for the stage above the
    // full-size comment panel: the stage and the panel stand as on the 640 x 854 screen.
    if (screenKind == kScreenKindShort || size.height < GamePanelLayout::kTallHeight) {
        // Compared with the layout below, the stage moves from y 380 to 160 and the comment panel
        // from y 100 to 0, where it is also scaled to 0.65 and set in by 120.
        return {header, status, {120, 0, width, 240}, {0, 160, 640, 640}, panels.panelScale, 0.65f};
    }
    return {header, status, {0, 100, width, 240}, {0, 380, 640, 640}, panels.panelScale, 1};
}

GameApp& app() {
    return *GameApp::getInstance();
}

}  // namespace

bool BonusScene::initScene(FieldObjData* obj, FieldStageData* stage) {
    const MainData& master = *app().mainData;
    const engine::Size design(static_cast<float>(master.designWidth),
                              static_cast<float>(master.designHeight));
    setContentSize(design);
    stageData = stage;
    fieldObj = obj;
    // The type is checked before the downcast, because a field object can carry other kinds of
    // record. Anything but a family member, a null object included, leaves chara null, and the
    // scene then goes back as soon as its entry transition ends.
    chara = obj != nullptr && obj->gameObject != nullptr &&
                    obj->gameObject->gameObjType == FieldScene::kObjTypeFamily
                ? static_cast<const FamilyCharaData*>(obj->gameObject)
                : nullptr;
    isSlotStarted = false;
    isSlotStopped = false;

    addChild(StretchedSprite::createAt("system/transparent01.png", design), kTagTouchBack,
             kTagTouchBack);
    BonusBgLayer* bg =
        PlacedPanel::place(BonusBgLayer::create(), {0, 0, design.width, design.height});
    bg->initView({"system/field_main_bg01.png"});
    addChild(bg, kTagBg, kTagBg);
    // Takes its measurements from the content size, so it has to follow setContentSize() above.
    buildPanels(master.screenKind);

    // Only the frame and the button are built here. The picture and the text wait for
    // dispItemGetModal(), when the gift is known.
    BonusItemGetDialog* dialog = BonusItemGetDialog::create();
    dialog->initView("system/bonus_get_dialog01.png", {632, 445});
    dialog->setDelegate(this);
    dialog->setDisableLayer();
    dialog->addOKButton("system/button_ok02.png", {180, 76}, {230, 34});
    dialog->setVisible(false);
    addChild(dialog, kTagGetDialog, kTagGetDialog);

    SceneInputListeners::attach(this);
    engine::AudioEngine::getInstance().preloadEffect(kFanfare);
    return true;
}

void BonusScene::buildPanels(int screenKind) {
    const BonusLayout layout = layoutFor(screenKind, getContentSize());
    BonusMainLayer* stage = PlacedPanel::place(BonusMainLayer::create(), layout.mainLayer);
    stage->initView();
    addChild(stage, kTagMainLayer, kTagMainLayer);

    BonusMainCommentLayer* comment =
        PlacedPanel::place(BonusMainCommentLayer::create(), layout.comment, layout.commentScale);
    comment->initView("system/text_frame02.png", {600, 240}, {20, 220}, "fonts/keifont.ttf", 28,
                      {30, 30, 30});
    addChild(comment, kTagComment, kTagComment);

    GameHeaderLayer* header =
        PlacedPanel::place(GameHeaderLayer::create(), layout.header, layout.panelScale);
    header->initView();
    header->setCoinNumber(app().saveData->getSyscoinNum());
    addChild(header, kTagHeader, kTagHeader);

    GameStatusLayer* status =
        PlacedPanel::place(GameStatusLayer::create(), layout.status, layout.panelScale);
    status->initView();
    addChild(status, kTagStatus, kTagStatus);
}

// The visitor and the control step are both checked for before they are added, so entering again
// doubles neither.
void BonusScene::onEnter() {
    engine::Scene::onEnter();
    dispFamilyCharacter();
    if (stageData != nullptr) {
        // An area without a record in the save is shown with a rate of 0.
        int rate = 0;
        for (const AreaCleanRateData* area : app().saveData->cleanAreas) {
            if (area->areaName == stageData->areaName) rate = area->cleanRate;
        }
        static_cast<GameHeaderLayer*>(getChildByTag(kTagHeader))
            ->setAreaCleanRate(stageData->areaName, rate);
    }
    if (!isScheduled(kControlStepKey)) {
        schedule([this](float dt) { actionCtrl(dt); }, kControlStepSeconds, kControlStepKey);
    }
}

void BonusScene::onExitTransitionDidStart() {
    engine::Scene::onExitTransitionDidStart();
    // The gift delay of finishEvent() runs as an action of this scene, so stopping the actions
    // keeps the dialog from opening on a scene that is on its way out.
    stopAllActions();
    unschedule(kControlStepKey);
}

void BonusScene::onEnterTransitionDidFinish() {
    engine::Scene::onEnterTransitionDidFinish();
    // Without a visitor there is nothing to give, and no other way out: straight back.
    if (chara == nullptr) changeToPrevScene();
}

// Does nothing without a visitor or when one already stands on the stage. startEvent() waits for
// the end of the walk, so the lines do not begin while the visitor is still moving.
void BonusScene::dispFamilyCharacter() {
    BonusMainLayer* stage = getMainLayer();
    if (chara == nullptr || stage->getCharaView(BonusMainLayer::kFamilyTag) != nullptr) return;
    stage->addRightCharacter(chara);
    stage->startInitAction([this] { startEvent(); });
}

// Needs a visitor: chara is read unchecked.
void BonusScene::startBonusCharaComment() {
    getCommentLayer()->addCommentList(chara->localizedComments());
}

void BonusScene::actionCtrl(float) {
    getMainLayer()->action();
    BonusMainCommentLayer* comment = getCommentLayer();
    comment->action();
    // isCommentFinished() stays false until lines have been set, so the slot cannot start during
    // the walk-in. The main layer has already been stepped in this tick, so a slot created here
    // takes its first step in the next one.
    if (!isSlotStarted && comment->isCommentFinished()) {
        getMainLayer()->startSlotAction(chara);
        isSlotStarted = true;
    }
}

bool BonusScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
    touchStartPoint = touch->getLocation();
    isTouchMoved = false;
    return true;
}

void BonusScene::onTouchMoved(engine::Touch* touch, engine::Event*) {
    // The mark stays until the next touch begins, so dragging away and back to the start does not
    // count as a tap.
    if (touch->getLocation().distance(touchStartPoint) > kTapSlop) isTouchMoved = true;
}

void BonusScene::onTouchEnded(engine::Touch*, engine::Event*) {
    if (isTouchMoved || !isSlotStarted || isSlotStopped) return;
    // A tap that comes too early is dropped, not remembered: the player has to tap again once the
    // slot has made more than kMinSlotSteps steps.
    if (getMainLayer()->getSlotActionCount() <= kMinSlotSteps) return;
    // Set before the gift is started, so further taps during the delay are turned away above and
    // cannot bring a second gift.
    isSlotStopped = true;
    getMainLayer()->stopSlotAction();
    finishEvent();
}

void BonusScene::onKeyReleased(engine::KeyCode, engine::Event*) {
    // The visit runs to its gift: there is no way out before it.
}

// Relies on the slot being stopped already: the selection is read only after the delay and must
// not move in between.
void BonusScene::finishEvent() {
    engine::AudioEngine::getInstance().playEffect(kFanfare);
    runAction(engine::Sequence::create({engine::DelayTime::create(kGiftDelaySeconds),
                                        engine::CallFunc::create([this] { dispItemGetModal(); })}));
}

void BonusScene::dispItemGetModal() {
    const ItemData* item =
        app().mainData->getItemDataBySerialId(getMainLayer()->getSelectedItemID());
    // Without a matching item the visit ends with no gift and no dialog; changeToPrevScene() still
    // takes the visitor off the stage.
    if (item == nullptr) {
        changeToPrevScene();
        return;
    }
    SaveData& save = *app().saveData;
    if (item->itemType == kCoinItemType) {
        save.addSyscoinNum(item->effectValue);
        // The header is given the new total, not the amount won, so the coins are added to the
        // save first.
        static_cast<GameHeaderLayer*>(getChildByTag(kTagHeader))
            ->setCoinNumberWithAction(save.getSyscoinNum());
    } else {
        // One already held as often as it can be stays as it is; the dialog shows all the same.
        save.addUsableItem(save.getUsableItem(item->serialId), 1, item);
    }
    // The visitor leaves with the gift given, so that no save holds both.
    removeFieldObjDataInStageData(fieldObj);
    // The record has just been deleted. With the pointer cleared, the same removal in
    // changeToPrevScene() returns at its null check instead of reading a freed id.
    fieldObj = nullptr;

    BonusItemGetDialog* dialog = getGetDialog();
    dialog->addImageSprite(item->imageName, {160, 160}, {400, 210});
    dialog->addTextLine(NumberFormat::formatWords(LocalizedString("BonusSlotSuccessDlgMsg1", ""),
                                                  {item->localizedName()}),
                        {40, 40, 40, 255}, {40, 410}, 28, 500);
    dialog->appearAction(false);
}

// Finds the record by id, not by address, and removes the first match. `obj` is usually that very
// record, so the caller must not use its pointer afterwards.
void BonusScene::removeFieldObjDataInStageData(const FieldObjData* obj) {
    if (stageData == nullptr || obj == nullptr) return;
    std::vector<FieldObjData*>& objs = stageData->Objs;
    const int id = obj->id;
    auto match =
        std::find_if(objs.begin(), objs.end(), [id](const FieldObjData* o) { return o->id == id; });
    if (match == objs.end()) return;
    // The object is deleted while the iterator still points at it; erase() drops only the pointer
    // and makes the iterator invalid.
    delete *match;
    objs.erase(match);
}

// Both arguments are ignored: any button the dialog reports leads back to the field.
bool BonusScene::ModalLayerOnTupButton(int, int) {
    changeToPrevScene();
    return true;
}

void BonusScene::changeToPrevScene() {
    // The way out is reached from a missing visitor, a missing item and the dialog's button. The
    // flag keeps a repeated call, such as a second tap during the fade, from building another
    // field scene.
    if (isLeaving) return;
    isLeaving = true;
    // Whatever object opened the scene leaves the stage here, even one that is not a family
    // member. After a given gift fieldObj is already null and this does nothing.
    removeFieldObjDataInStageData(fieldObj);
    fieldObj = nullptr;
    FieldScene* field = FieldScene::create();
    field->setFieldStageData(stageData);
    field->initScene(FieldScene::kEntryBonus);
    engine::Director::getInstance().replaceScene(
        engine::TransitionFade::create(kTransitionSeconds, field));
}

// The casts are unchecked and rely on initScene() having added each child under its own tag.
BonusMainLayer* BonusScene::getMainLayer() const {
    return static_cast<BonusMainLayer*>(getChildByTag(kTagMainLayer));
}

BonusMainCommentLayer* BonusScene::getCommentLayer() const {
    return static_cast<BonusMainCommentLayer*>(getChildByTag(kTagComment));
}

BonusItemGetDialog* BonusScene::getGetDialog() const {
    return static_cast<BonusItemGetDialog*>(getChildByTag(kTagGetDialog));
}
