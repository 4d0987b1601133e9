/*
 * Finds the next ready prize, puts its announcement on the field and pays it, then copies the new
 * totals from the save data into the panels that stand there. It holds no state of its own: the
 * field's children are looked up by tag, and one that is absent or of another type is passed over.
 * checkNewPrize and closePrizeView belong together, the first holding a story event still and the
 * second letting it go on.
 */
#include "scenes/field/FieldPrizeAnnouncer.h"

#include "app/GameApp.h"
#include "data/GamePrizeData.h"
#include "data/PrizeAwarder.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "save/SaveData.h"
#include "scenes/field/FieldEventMainLayer.h"
#include "scenes/field/FieldPrizeGetView.h"
#include "scenes/field/FieldUseItemPanelLayer.h"
#include "ui/GameHeaderLayer.h"
#include "ui/GameStatusLayer.h"

GamePrizeData* FieldPrizeAnnouncer::checkNewPrize(engine::Node* field,
                                                  FieldPrizeGetViewDelegate* delegate) {
    GamePrizeData* prize = PrizeAwarder::findNextReadyPrize();
    if (prize == nullptr) return nullptr;
    showPrizeView(field, delegate, prize);
    // Marked after the payment made in showPrizeView, so the next call moves on to the following
    // prize and does not pay this one twice.
    PrizeAwarder::markAchieved(prize);
    return prize;
}

void FieldPrizeAnnouncer::showPrizeView(engine::Node* field, FieldPrizeGetViewDelegate* delegate,
                                        GamePrizeData* prize) {
    if (auto* player = dynamic_cast<FieldEventMainLayer*>(field->getChildByTag(kEventPlayerTag))) {
        player->pauseEvent(true);
    }
    // One announcement at a time: a view still standing gives way to the new one.
    field->removeChildByTag(kViewTag);
    FieldPrizeGetView* view = FieldPrizeGetView::create();
    view->setAnchorPoint({0, 0});
    view->setContentSize(
        engine::Size(FieldPrizeGetView::kPanelWidth, FieldPrizeGetView::kPanelHeight));
    // initView places the dimming shape from the view's own position, so the position has to be
    // set before it. The delegate in turn is set before appearAction, which starts listening for
    // taps.
    view->setPosition(0, 0);
    view->initView(prize);
    view->setDelegate(delegate);
    field->addChild(view, kViewTag, kViewTag);
    view->appearAction();

    // Paid before the save data is read below, so that the panels get totals with the reward in
    // them.
    PrizeAwarder::payReward(prize);
    const SaveData& save = *GameApp::getInstance()->saveData;
    if (!prize->rewardItemId.empty()) {
        if (auto* panel =
                dynamic_cast<FieldUseItemPanelLayer*>(field->getChildByTag(kItemPanelTag))) {
            if (const UsableItem* owned = save.getUsableItem(prize->rewardItemId)) {
                panel->updateItemCount(prize->rewardItemId, owned->count);
            }
        }
    }
    if (prize->rewardHp > 0) {
        if (auto* status = dynamic_cast<GameStatusLayer*>(field->getChildByTag(kStatusTag))) {
            status->updateStamina(save.staminaCurrentPoint, save.staminaMaxPoint);
        }
    }
    if (auto* header = dynamic_cast<GameHeaderLayer*>(field->getChildByTag(kHeaderTag))) {
        header->setCoinNumberWithAction(save.getSyscoinNum());
    }
    engine::AudioEngine::getInstance().playEffect("sound/se_event01.mp3");
}

void FieldPrizeAnnouncer::closePrizeView(engine::Node* field) {
    if (auto* view = dynamic_cast<FieldPrizeGetView*>(field->getChildByTag(kViewTag))) {
        view->disappearAction();
        field->removeChild(view);
    }
    if (auto* player = dynamic_cast<FieldEventMainLayer*>(field->getChildByTag(kEventPlayerTag))) {
        player->pauseEvent(false);
    }
}
