#include "scenes/maingame/MainGameCapsuleFinishDialog.h"

#include <cmath>

#include "data/CapsuleResultData.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "scenes/maingame/MainGameRareColleView.h"
#include "scenes/maingame/RareColleCardView.h"
#include "ui/NumberFormat.h"
#include "ui/StretchedSprite.h"
#include "util/LocalizedString.h"

namespace {

const engine::Size kPanelSize{578, 382};
const engine::Size kCardSize{200, 244};
constexpr float kCardX = 220;
// How far above its place the spinning card starts.
constexpr float kCardDrop = 640;

}  // namespace

bool MainGameCapsuleFinishDialog::initDialog(ModalLayerDelegate* delegate) {
    // If the frame cannot be set up, the delegate is left unset and the failure goes to the
    // caller.
    if (!initView("system/success_dialog02.png", kPanelSize)) return false;
    setDisableLayer(engine::Color4F(1, 1, 1, 0));
    setDelegate(delegate);
    return true;
}

// Either handler may be empty; both are tested before they are called. Set them before the drop
// ends, as they are read at the reveal.
void MainGameCapsuleFinishDialog::setRevealHandlers(std::function<void()> flash,
                                                    std::function<void()> newCardFanfare) {
    onFlash = std::move(flash);
    onNewCard = std::move(newCardFanfare);
}

void MainGameCapsuleFinishDialog::openWith(const CapsuleResultData* card, bool isNew) {
    // The order matters: addRareColleCard() stops the dialog's actions and replaces the card, so a
    // spin or drop started before it would belong to the old card.
    appearAction(false);
    addRareColleCard(card, isNew);
    startCardAction();
    startCardApperAction();
}

void MainGameCapsuleFinishDialog::addRareColleCard(const CapsuleResultData* card, bool isNew) {
    stopAllActions();
    for (int tag : {kRareColleViewTag, kResultLabelTag, kCardViewTag, kNewMarkTag}) {
        removeChildByTag(tag);
    }
    // The label held here has just been removed from the dialog, so the pointer must not outlive
    // it in the list.
    textParts.clear();
    // A dialog used again would otherwise still accept the closing tap from the card before.
    isTapToClose = false;
    const float py = getPanelOrigin().y;
    const float cardY = std::trunc(py + 100);

    MainGameRareColleView* panel = MainGameRareColleView::create();
    panel->setAnchorPoint({0, 0});
    panel->setContentSize(kCardSize);
    panel->initView(card);
    panel->setPosition(kCardX, cardY);
    panel->setVisible(false);
    addChild(panel, kRareColleViewTag, kRareColleViewTag);

    RareColleCardView* spinning = RareColleCardView::create();
    spinning->setContentSize(kCardSize);
    spinning->initView();
    spinning->setPosition(kCardX, cardY);
    // The tag is also the z-order, so the spinning card (1002) covers the result card (1000) at
    // the same place, and the new mark (1003) lies above both.
    addChild(spinning, kCardViewTag, kCardViewTag);

    const std::string title = NumberFormat::formatWords(
        LocalizedString("MainGameCapsuleResult1", "%s"), {card->localizedName()});
    engine::Label* result = engine::Label::createWithTTF(title, kDefaultFont, 28, engine::Size(),
                                                         engine::TextHAlignment::Center);
    result->setTextColor(engine::Color4B(60, 60, 60, 255));
    result->setAnchorPoint({0.5f, 1});
    result->setPosition(320, py + 90);
    result->setVisible(false);
    addChild(result, kResultLabelTag, kResultLabelTag);
    // What is put in this list is made visible by the reveal, so a further title line needs only
    // to be hidden and added here.
    textParts.push_back(result);

    panel->startAppearAction();

    // The mark exists only for a new card. The reveal takes its presence as the sign of newness,
    // so no separate flag is kept.
    if (isNew) {
        engine::Sprite* mark =
            StretchedSprite::createAt("system/rare_new_mark01.png", {150, 110}, {360, py + 300});
        mark->setVisible(false);
        addChild(mark, kNewMarkTag, kNewMarkTag);
    }
}

void MainGameCapsuleFinishDialog::startCardAction() {
    if (auto* spinning = static_cast<RareColleCardView*>(getChildByTag(kCardViewTag))) {
        spinning->startCardAction();
    }
}

void MainGameCapsuleFinishDialog::startCardApperAction() {
    engine::Node* spinning = getChildByTag(kCardViewTag);
    if (spinning == nullptr) return;
    // The resting place is read before the card is lifted, because it is the target of the fall.
    // The reveal follows 2.8 + 1 = 3.8 seconds after the start.
    const engine::Vec2 place = spinning->getPosition();
    spinning->setPosition(place + engine::Vec2(0, kCardDrop));
    // The sequence runs on the spinning card, not on the dialog, so stopping the dialog's own
    // actions does not by itself stop the fall.
    spinning->runAction(engine::Sequence::create({
        engine::MoveTo::create(kCardFallSeconds, place),
        engine::DelayTime::create(kCardTurnSeconds),
        engine::CallFunc::create([this] { startGetCardAppear(); }),
    }));
}

// Needs the spinning card and the result card still in place, since both are used without a null
// test; the new mark may be missing.
void MainGameCapsuleFinishDialog::startGetCardAppear() {
    if (onFlash) onFlash();
    auto* spinning = static_cast<RareColleCardView*>(getChildByTag(kCardViewTag));
    spinning->stopCardAction();
    spinning->setVisible(false);
    getChildByTag(kRareColleViewTag)->setVisible(true);
    for (int i = 0; i < static_cast<int>(textParts.size()); ++i) partsAppear(i);
    if (engine::Node* mark = getChildByTag(kNewMarkTag)) {
        mark->setVisible(true);
        if (onNewCard) onNewCard();
    }
    // Set last, so a tap cannot close the dialog before the card, title and mark have been shown.
    isTapToClose = true;
}

void MainGameCapsuleFinishDialog::partsAppear(int index) {
    if (index >= 0 && index < static_cast<int>(textParts.size())) {
        textParts[index]->setVisible(true);
    }
}

bool MainGameCapsuleFinishDialog::onTouchBegan(engine::Touch*, engine::Event*) {
    // A tap counts as the OK button once the card is on show; before that it is swallowed.
    if (isTapToClose) menuCloseCallback(nullptr, kOK);
    // The touch is claimed in both cases, whether or not it closed the dialog.
    return true;
}

// Nothing is left to do here, as the dialog answers when the touch begins.
void MainGameCapsuleFinishDialog::onTouchEnded(engine::Touch*, engine::Event*) {}
