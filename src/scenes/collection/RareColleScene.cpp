/*
 * Puts the rare-card grid on screen and answers taps on it. initScene stacks backdrop, title,
 * scrolling grid, buttons, touch marker and two dialogs, then starts input. A tap is turned into
 * the list's own space, and a hit opens the card dialog. Both dialogs share touchBlocked_, which
 * is set when either one opens and cleared by the button callback.
 */
#include "scenes/collection/RareColleScene.h"

#include "app/GameApp.h"
#include "data/MainData.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Sprite.h"
#include "scenes/collection/RareColleBgLayer.h"
#include "scenes/collection/RareColleListItemView.h"
#include "scenes/collection/RareColleListLayer.h"
#include "scenes/title/TopScene.h"
#include "ui/DuvScrollView.h"
#include "ui/ModalLayer.h"
#include "ui/StretchedSprite.h"
#include "ui/TupPointLayer.h"
#include "util/LocalizedString.h"

namespace {

constexpr int kScreenKindShort = 2;
const engine::Size kTitleSize(600, 120);
constexpr float kTitleTopGap = 10;
// The grid scrolls between the buttons and the title.
constexpr float kGridGap = 10;
const engine::Color4B kCardMessageInk(60, 60, 60, 255);

}  // namespace

bool RareColleScene::initScene() {
    const MainData& master = *GameApp::getInstance()->mainData;
    const engine::Size size(static_cast<float>(master.designWidth),
                            static_cast<float>(master.designHeight));
    setContentSize(size);

    RareColleBgLayer* bg = RareColleBgLayer::create();
    bg->setContentSize(size);
    bg->initView();
    addChild(bg, kTagBg, kTagBg);

    const float titleY = size.height - kTitleTopGap - kTitleSize.height;
    addChild(StretchedSprite::createAt("system/rarecolle_title01.png", kTitleSize,
                                       {(size.width - kTitleSize.width) / 2, titleY}),
             kTagTitle, kTagTitle);

    // These repeat the button heights used in addBottomButtons, and the two places must change
    // together or the grid would overlap the buttons or leave a gap.
    const float buttonsHeight = master.screenKind == kScreenKindShort ? 66 : 100;
    const float gridBottom = buttonsHeight + kGridGap;
    RareColleListLayer* list = RareColleListLayer::create();
    // Runs before the scroll view is made, as it gives the list the size that scrolling is worked
    // out from.
    list->createItemsList();
    // For a short screen 960 high, titleY is 960 - 10 - 120 = 830 and the grid begins at 76, which
    // leaves a view of 830 - 10 - 76 = 744.
    DuvScrollView* scroll =
        DuvScrollView::create({size.width, titleY - kGridGap - gridBottom}, list);
    scroll->setDirection(engine::ScrollView::Direction::Vertical);
    scroll->setPosition(0, gridBottom);
    // Opens the grid at its top row; rows are laid out downwards from the top, while offset 0
    // would show the bottom.
    scroll->setContentOffset(scroll->minContainerOffset());
    addChild(scroll, kTagScrollView, kTagScrollView);

    addBottomButtons(kTagBackBtn, kTagTwitterBtn, kTagLineBtn);
    TupPointLayer* marker = TupPointLayer::create();
    marker->setContentSize(size);
    marker->initView();
    addChild(marker, kTagTupPoint, kTagTupPoint);
    addCardDialog();
    addErrorDialog(kTagErrDialog);
    listenToInput();
    return true;
}

void RareColleScene::addCardDialog() {
    ModalLayer* dialog = ModalLayer::create();
    dialog->initView("system/rarecolle_dialog_bg01.png", {578, 382});
    dialog->addOKButton("system/button_ok02.png", {210, 87}, {184, 20});
    // The same delegate as the error dialog's, so the OK buttons of both end in
    // ModalLayerOnTupButton.
    dialog->setDelegate(this);
    dialog->setDisableLayer();
    addChild(dialog, kTagCardDialog, kTagCardDialog);
}

void RareColleScene::actionCtrl(float /*dt*/) {
    getBgLayer()->action();
}

void RareColleScene::onTouchEnded(engine::Touch* touch, engine::Event*) {
    // While a dialog is open, a touch that still reaches the scene must not pick a card behind it.
    if (touchBlocked_) return;
    // A drag scrolled the grid; only a tap picks a card.
    if (touch->getLocation().distance(touchStart_) > kTapSlop) return;
    checkTouchPosition(touch->getLocation());
}

bool RareColleScene::checkTouchPosition(const engine::Vec2& point) {
    DuvScrollView* scroll = getScrollView();
    // Takes off the view's place on screen and the scroll offset. With the view at y 110 and an
    // offset of -300, a touch at 500 becomes 500 + 300 - 110 = 690 in the list.
    const engine::Vec2 inList = point - scroll->getContentOffset() - scroll->getPosition();
    RareColleListItemView* cell = getListLayer()->checkTouchPosition(inList);
    if (cell == nullptr) return false;
    // The cell belongs to the list layer; this only points at it.
    selectedItem_ = cell;
    showCardDialog();
    return true;
}

// The dialog is reused for every card, so its old line is removed before the new one is added.
void RareColleScene::showCardDialog() {
    ModalLayer* dialog = getCardDialog();
    dialog->removeAllTextLine();
    dialog->addTextLine(LocalizedString("RareColleItemTupMsg", ""), kCardMessageInk, {42, 320}, 28,
                        500);
    dialog->appearAction(false);
    touchBlocked_ = true;
}

// Failures found in the shared posting code arrive here through the virtual call, so the error
// dialog blocks card taps just as the card dialog does.
void RareColleScene::dispErrModal(int type) {
    CollectionSceneBase::dispErrModal(type);
    touchBlocked_ = true;
}

// Which dialog or button it was makes no difference, as closing either one only has to let taps
// through again.
bool RareColleScene::ModalLayerOnTupButton(int /*button*/, int /*dialogTag*/) {
    touchBlocked_ = false;
    return true;
}

void RareColleScene::onTupBackBtn() {
    changeToPrevScene();
}

void RareColleScene::changeToPrevScene() {
    changeToTitle(TopScene::kModeFromRareCollection);
}

DuvScrollView* RareColleScene::getScrollView() const {
    return static_cast<DuvScrollView*>(getChildByTag(kTagScrollView));
}

// The scroll view's container is the list given to it in initScene, which is what makes the cast
// valid.
RareColleListLayer* RareColleScene::getListLayer() const {
    return static_cast<RareColleListLayer*>(getScrollView()->getContainer());
}

// The result is used without a null check in actionCtrl, so initScene must have added the backdrop
// before the first step.
RareColleBgLayer* RareColleScene::getBgLayer() const {
    return static_cast<RareColleBgLayer*>(getChildByTag(kTagBg));
}

ModalLayer* RareColleScene::getCardDialog() const {
    return static_cast<ModalLayer*>(getChildByTag(kTagCardDialog));
}
