// The field's prizes, items, video offers and enemy details: the scene decides when, the
// field's own helpers do the work.
#include "app/GameApp.h"
#include "bridges/MaioAdNativeBridge.h"
#include "save/FieldObjData.h"
#include "save/FieldStageData.h"
#include "scenes/field/FieldAdOffer.h"
#include "scenes/field/FieldEnemyDetailView.h"
#include "scenes/field/FieldItemUser.h"
#include "scenes/field/FieldPrizeAnnouncer.h"
#include "scenes/field/FieldScene.h"

// Decides when prizes, item effects and video offers happen, and leaves the work to helper
// classes. Helpers that grant objects return a number, which goes to putNewFieldObject.
// isPrizeShowing and isAdConfirmShown keep offers from overlapping a prize or repeating.
void FieldScene::checkNewPrize() {
    if (FieldPrizeAnnouncer::checkNewPrize(this, this) != nullptr) isPrizeShowing = true;
}

void FieldScene::FieldPrizeGetViewOnTupView(int) {
    FieldPrizeAnnouncer::closePrizeView(this);
    // Cleared before the next check, which sets it again if another prize is waiting; the other
    // order would lose that.
    isPrizeShowing = false;
    checkNewPrize();
}

void FieldScene::FieldUseItemPanelLayerOnTupItem(const std::string& itemId, engine::Node* view) {
    useItem(itemId, view);
}

void FieldScene::useItem(const std::string& itemId, engine::Node* view) {
    const int objectCount = stageData != nullptr ? static_cast<int>(stageData->Objs.size()) : 0;
    const int newObjects =
        FieldItemUser::useItem(this, itemId, view, objectCount, stageData != nullptr);
    // Mode 0 leaves the kinds to chance, and the limit of ten objects still applies.
    if (newObjects > 0) putNewFieldObject(newObjects, 0);
}

// Once per visit, when the field is found empty: ten objects for a video.
void FieldScene::checkADConfirm() {
    if (isPrizeShowing || isAdConfirmShown || isEventPlaying) return;
    if (stageData == nullptr || !stageData->Objs.empty()) return;
    // The flag is set only when an offer was really made, so a refused attempt can be repeated
    // later.
    if (FieldAdOffer::offer(this, FieldAdOffer::kTypeFieldObjects)) {
        isAdConfirmShown = true;
        adConfirmType = FieldAdOffer::kTypeFieldObjects;
    }
}

// After the stamina-short dialog: a full refill for a video.
void FieldScene::checkStaminaADConfirm() {
    // The flag is shared with checkADConfirm, so once either offer has been made the other is not.
    if (isPrizeShowing || isAdConfirmShown) return;
    if (FieldAdOffer::offer(this, FieldAdOffer::kTypeStamina)) {
        isAdConfirmShown = true;
        adConfirmType = FieldAdOffer::kTypeStamina;
    }
}

void FieldScene::showAdMovie() {
    FieldAdOffer::showAdMovie();
}

void FieldScene::MaioAdNativeBridgeDelegateFinishAdMovie() {
    afterDelay(kStepSeconds, [this] {
        // adConfirmType is read when the delayed work runs and tells which of the two offers to
        // reward.
        const int newObjects = FieldAdOffer::grantReward(this, adConfirmType);
        if (newObjects > 0) putNewFieldObject(newObjects, 0);
    });
}

void FieldScene::dispEnemyDetailDialog(FieldObjData* object) {
    // The view is fetched without a null check, so buildDialogs must have run before.
    auto* dialog = static_cast<FieldEnemyDetailView*>(getChildByTag(kTagEnemyDetail));
    dialog->dispEnemyDetail(object);
    const std::string storyEvent = FieldEnemyDetailView::takeStoryEvent(object);
    if (!storyEvent.empty()) showEvent(storyEvent, 1);
}
