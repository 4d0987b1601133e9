// The field's input: taps on the map, the back key, and the answers of its dialogs.
#include <cstdlib>

#include "app/GameApp.h"
#include "bridges/LocationNativeBridge.h"
#include "bridges/ManageControllerNativeBridge.h"
#include "bridges/OpenBrowserNativeBridge.h"
#include "data/MainData.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/RandomSource.h"
#include "engine/input/Touch.h"
#include "save/FieldObjData.h"
#include "scenes/field/FieldMainLayer.h"
#include "scenes/field/FieldObjIconView.h"
#include "scenes/field/FieldScene.h"
#include "ui/HowtoDispLayer.h"
#include "ui/ModalLayer.h"
#include "ui/TupPointLayer.h"
#include "util/LocalizedString.h"
#include "util/SceneInputListeners.h"

namespace {

// Turns touches, the back key and dialog answers into a scene change or a return to play. A
// released tap is matched to an icon, and startSelectedObject stores it in selectedIcon, pauses
// the field, and either schedules the next scene or opens the enemy dialog. selectedIcon doubles
// as a lock: while it is set, further taps are dropped, so the dialog answers that lead back to
// the field clear it before they resume. errModalType carries the reason for an error dialog over
// to the handling of its OK button.
MainData& master() {
    return *GameApp::getInstance()->mainData;
}

}  // namespace

void FieldScene::buildInput() {
    SceneInputListeners::attach(this);
}

bool FieldScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
    touchStartPoint = touch->getLocation();
    touchLastPoint = touchStartPoint;
    isTouchMoved = false;
    return true;
}

void FieldScene::onTouchMoved(engine::Touch* touch, engine::Event*) {
    touchLastPoint = touch->getLocation();
}

void FieldScene::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (selectedIcon != nullptr) return;
    const engine::Vec2 location = touch->getLocation();
    // Only the start and end points count, so a finger that wanders off and comes back still taps.
    // The cast drops the fraction: 20.9 becomes 20 and passes, 21 is a drag. The axes are tested
    // separately, so 20 on both still passes.
    const int dx = static_cast<int>(location.x - touchStartPoint.x);
    const int dy = static_cast<int>(location.y - touchStartPoint.y);
    if (std::abs(dx) > kTapSlop || std::abs(dy) > kTapSlop) return;

    if (auto* marker = dynamic_cast<TupPointLayer*>(getChildByTag(kTagTupPoint))) {
        marker->pointAction(location);
    }
    FieldObjIconView* icon = getMainLayer()->checkTouchPosition(location);
    if (icon == nullptr) return;
    // The centre figure is handled before anything is selected, so its voice plays while the field
    // keeps running and stays open to taps.
    if (icon->getIconKind() == FieldObjIconView::kKindCenter) {
        zabboTupEvent();
        return;
    }
    startSelectedObject(icon);
}

void FieldScene::startSelectedObject(FieldObjIconView* icon) {
    selectedIcon = icon;
    FieldObjData* object = icon->getObjData();
    switch (object->gameObject != nullptr ? object->gameObject->gameObjType : 0) {
        case kObjTypeDust:
            ManageControllerNativeBridge::changeToGameViewController();
            icon->startTupEffect();
            // The lambda uses object only as an address to compare and never reads through it, so
            // the record may already be deleted when the second is over.
            afterDelay(1, [this, object] {
                // The piece may have been taken away meanwhile.
                if (selectedIcon != nullptr && selectedIcon->getObjData() == object) {
                    changeToMainGameScene();
                }
            });
            break;
        case kObjTypeFamily:
            icon->startTupEffect();
            afterDelay(1, [this] { changeToBonusScene(); });
            break;
        case kObjTypeEnemy:
            // No scene change is scheduled here: the choice falls in ModalLayerOnTupButton, where
            // OK starts the game and any other button drops the selection.
            dispEnemyDetailDialog(object);
            break;
        case kObjTypeSubEnemy:
            afterDelay(1, [this] { changeToSubGameScene(); });
            break;
        default:
            break;
    }
    // Runs at once for each kind of object, while the delayed scene change is still waiting.
    gamePause();
}

// Returns immediately; the wait and the call are queued as one action on the scene, so the
// caller's remaining lines run before work does.
void FieldScene::afterDelay(float seconds, std::function<void()> work) {
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(work))}));
}

void FieldScene::onKeyReleased(engine::KeyCode code, engine::Event*) {
    if (code == engine::KeyCode::Back && !isEventPlaying) changeToTopScene();
}

void FieldScene::zabboTupEvent() {
    // The mask yields 0 to 7, exactly the indexes of kZabboVoices; a draw of 29 gives 5. A
    // different number of voices needs a different way to pick.
    playEffect(kZabboVoices[engine::RandomSource::getInstance().next() & 7]);
}

void FieldScene::dispErrModal(int type) {
    // One dialog serves both errors, so the previous text and pictures must go first or they would
    // pile up. It has to be a child of the scene before this is called.
    auto* dialog = static_cast<ModalLayer*>(getChildByTag(kTagErrDialog));
    dialog->removeAllTextLine();
    dialog->removeAllInnerImages();
    const char* key = type == kErrStaminaShort ? "FieldErrPtShort"
                      : type == kErrNoArea     ? "FieldErrNoArea"
                                               : nullptr;
    if (key != nullptr) {
        dialog->addTextLine(LocalizedString(key, ""), engine::Color4B(40, 40, 40, 255), {42, 314},
                            28, 500);
    }
    errModalType = type;
    dialog->appearAction(false);
}

bool FieldScene::isErrDialogShown() const {
    const engine::Node* dialog = getChildByTag(kTagErrDialog);
    return dialog != nullptr && dialog->isVisible();
}

bool FieldScene::isFieldCovered() const {
    // The story is tested by its flag because its layer is not among the tags below. A cover that
    // is missing or hidden does not count.
    if (isEventPlaying) return true;
    for (int tag : {kTagHowto, kTagEnemyDetail, kTagParamUp, kTagErrDialog, kTagAdConfirm,
                    kTagPrizeGet, kTagVersionDialog, kTagWaiting}) {
        const engine::Node* cover = getChildByTag(tag);
        if (cover != nullptr && cover->isVisible()) return true;
    }
    return false;
}

void FieldScene::dispHowtoLayer(const std::string& id) {
    const std::string picture = id == "4"   ? "howto/howto_field_exp01.png"
                                : id == "5" ? "howto/howto_field_exp02.png"
                                : id == "6" ? "howto/howto_field_exp03.png"
                                            : "";
    // A page that is already up is refilled in place, which keeps a single child under this tag;
    // it already has its delegate and needs no second appearance.
    if (auto* shown = dynamic_cast<HowtoDispLayer*>(getChildByTag(kTagHowto))) {
        shown->updateView(picture, id);
        return;
    }
    HowtoDispLayer* howto =
        HowtoDispLayer::createForGameScene(getContentSize(), master().screenKind);
    howto->initView(picture, id);
    howto->setDelegate(this);
    addChild(howto, kTagHowto, kTagHowto);
    howto->appearAction();
}

void FieldScene::HowtoDispLayerOnTupped(const std::string& id) {
    if (id != "4" && id != "5" && id != "6") return;
    if (auto* howto = dynamic_cast<HowtoDispLayer*>(getChildByTag(kTagHowto))) {
        howto->disappearAction();
        howto->removeFromParent();
    }
}

bool FieldScene::ModalLayerOnTupButton(int buttonIndex, int dialogTag) {
    constexpr int kButtonOk = ModalLayer::kOK;
    switch (dialogTag) {
        case kTagAdConfirm:
            if (buttonIndex == kButtonOk) {
                showAdMovie();
            } else {
                showFullScreenAd();
            }
            break;
        case kTagEnemyDetail:
            if (buttonIndex == kButtonOk) {
                // selectedIcon stays set on this path, so taps remain blocked while the scene
                // changes.
                changeToSubGameScene();
            } else {
                selectedIcon = nullptr;
                gameResume();
            }
            break;
        case kTagErrDialog:
            if (buttonIndex == kButtonOk) {
                selectedIcon = nullptr;
                gameResume();
                // Both errors arrive under the same dialog tag; only the type stored by
                // dispErrModal tells them apart.
                if (errModalType == kErrNoArea) {
                    LocationNativeBridge::getCurrentLocation();
                    isAreaSet = false;
                } else if (errModalType == kErrStaminaShort) {
                    checkStaminaADConfirm();
                }
            }
            break;
        case kTagVersionDialog:
            if (buttonIndex == kButtonOk) OpenBrowserNativeBridge::openURL(versionUrl.c_str());
            break;
        default:
            break;
    }
    return true;
}
