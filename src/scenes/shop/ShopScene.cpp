/*
 * Builds the shop screen, runs its control step and announces completed fragment sets. initScene
 * creates the children, which the other methods find again by tag; once the entering transition is
 * over, the first tile is selected and the control step starts to drive pop-ups and announcements.
 * Ids waiting in the save move into newItemQueue, and each closed announcement brings up the next.
 * Leaving puts the ids still queued back into the save before the field replaces the scene.
 */
#include "scenes/shop/ShopScene.h"

#include "app/GameApp.h"
#include "data/ItemData.h"
#include "data/MainData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionFade.h"
#include "engine/nodes/Sprite.h"
#include "save/SaveData.h"
#include "scenes/field/FieldScene.h"
#include "scenes/shop/ShopCommentPanelLayer.h"
#include "scenes/shop/ShopItemListItemView.h"
#include "scenes/shop/ShopItemListLayer.h"
#include "scenes/shop/ShopNewItemDialog.h"
#include "ui/DuvScrollView.h"
#include "ui/MenuButton.h"
#include "ui/ModalLayer.h"
#include "ui/PlacedPanel.h"
#include "ui/ShopPopupPastLayer.h"
#include "ui/StretchedSprite.h"
#include "ui/SyscoinPanelLayer.h"
#include "ui/TupPointLayer.h"
#include "util/SceneInputListeners.h"

namespace {

constexpr const char* kControlStepKey = "actionCtrl";
constexpr float kControlStepSeconds = 0.1f;
constexpr float kTransitionSeconds = 0.4f;
constexpr float kInitialScrollSeconds = 0.4f;
constexpr int kScreenKindShort = 2;
constexpr int kScreenKindTall = 1;

// Where the shop's parts stand on one kind of screen.
struct ShopLayout {
    engine::Rect comment;
    engine::Rect popup;
    engine::Vec2 shelf;
    float shelfHeight;
    // The top line the title and the coin panel hang from.
    float titleTop;
};

// In each layout titleTop is the shelf's top edge plus 80: 230 + 484 + 80 = 794 on the short kind,
// 260 + 696 + 80 = 1036 on the tall one. Keep that sum when changing a shelf. Any other kind gets
// the 520 shelf.
ShopLayout layoutFor(int screenKind, float width) {
    if (screenKind == kScreenKindShort) {
        return {{0, 70, 640, 240}, {40, 440, width, 480}, {0, 230}, 484, 794};
    }
    const bool tall = screenKind == kScreenKindTall;
    return {{0, 100, 640, 240},
            {40, 600, width, 480},
            {0, 260},
            tall ? 696.0f : 520.0f,
            tall ? 1036.0f : 860.0f};
}

}  // namespace

// Has to run before the scene is entered, as later methods use the children without a null check.
// For the same reason the input listeners are attached only after the last child, the tap marker,
// is in place.
bool ShopScene::initScene() {
    const MainData& master = *GameApp::getInstance()->mainData;
    const engine::Size design(static_cast<float>(master.designWidth),
                              static_cast<float>(master.designHeight));
    setContentSize(design);
    selectedShopItem = nullptr;
    const ShopLayout layout = layoutFor(master.screenKind, design.width);

    addChild(StretchedSprite::createAt("system/transparent01.png", design), kTagTouchBack,
             kTagTouchBack);
    addChild(StretchedSprite::createAt("system/bg_store01.png", design), kTagBg, kTagBg);
    buildShelf(layout.shelfHeight, layout.shelf);
    addChild(
        StretchedSprite::createAt("system/shop_title01.png", {290, 80}, {30, layout.titleTop - 90}),
        kTagTitle, kTagTitle);
    SyscoinPanelLayer* coins =
        PlacedPanel::place(SyscoinPanelLayer::create(), {350, layout.titleTop - 110, 280, 120});
    coins->initView();
    addChild(coins, kTagCoinPanel, kTagCoinPanel);
    ShopCommentPanelLayer* comment =
        PlacedPanel::place(ShopCommentPanelLayer::create(), layout.comment);
    comment->initView();
    addChild(comment, kTagCommentPanel, kTagCommentPanel);
    ShopPopupPastLayer* popup = PlacedPanel::place(ShopPopupPastLayer::create(), layout.popup);
    popup->initView();
    addChild(popup, kTagPopup, kTagPopup);
    buildButtons(master.screenKind);
    buildDialogs();
    TupPointLayer* marker = TupPointLayer::create();
    marker->setContentSize(design);
    marker->initView();
    addChild(marker, kTagTupPoint, kTagTupPoint);

    SceneInputListeners::attach(this);
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    for (const char* effect :
         {"sound/se_shop_buy01.mp3", "sound/se_equip01.mp3", "voice/voice_button01_KETTEI02.mp3"}) {
        audio.preloadEffect(effect);
    }
    return true;
}

// The list's y axis points up, so offset 0 shows its bottom rows. The start offset is shelf height
// minus list height: with a 696 shelf and a list of 1000, -304 brings the top row into view. The
// list is therefore initialised before its size is read.
void ShopScene::buildShelf(float shelfHeight, const engine::Vec2& shelfPosition) {
    ShopItemListLayer* list = ShopItemListLayer::create();
    list->setAnchorPoint({0, 0});
    list->setPosition(0, 0);
    list->initView();
    DuvScrollView* shelf = DuvScrollView::create({640, shelfHeight}, list);
    shelf->setDirection(engine::ScrollView::Direction::Vertical);
    shelf->setPosition(shelfPosition);
    addChild(shelf, kTagShelf, kTagShelf);
    // Its top row first.
    shelf->setContentOffsetInDuration({0, shelfHeight - list->getContentSize().height},
                                      kInitialScrollSeconds);
}

void ShopScene::buildButtons(int screenKind) {
    const bool isShort = screenKind == kScreenKindShort;
    struct Button {
        const char* picture;
        engine::Rect rect;
        int tag;
        void (ShopScene::*press)();
    };
    const Button buttons[] = {
        {"system/button_game_escape01.png",
         isShort ? engine::Rect(10, 0, 150, 66) : engine::Rect(0, 0, 210, 100), kTagBackButton,
         &ShopScene::onTupBackBtn},
        {"system/button_use_battle01.png",
         isShort ? engine::Rect(320, 0, 150, 66) : engine::Rect(215, 0, 210, 100), kTagEquipButton,
         &ShopScene::onTupEquipBtn},
        {"system/button_shop_buy01.png",
         isShort ? engine::Rect(480, 0, 150, 66) : engine::Rect(430, 0, 210, 100), kTagBuyButton,
         &ShopScene::onTupBuyBtn},
    };
    for (const Button& button : buttons) {
        // The member pointer is captured by value, because the table of buttons is gone by the
        // time one is pressed.
        MenuButton* menu = MenuButton::createMenuButton(
            button.picture, [this, press = button.press](engine::Ref*) { (this->*press)(); },
            button.rect.size);
        menu->setButtonAnchorPoint({0, 0});
        menu->setPosition(button.rect.origin);
        addChild(menu, button.tag, button.tag);
    }
    // Stays hidden until selectItem meets a weapon or a protector.
    getChildByTag(kTagEquipButton)->setVisible(false);
}

// One error dialog is built hidden and reused by dispErrModal, whereas each announcement gets a
// dialog of its own.
void ShopScene::buildDialogs() {
    ModalLayer* error = ModalLayer::create();
    error->initView("system/game_dialog_bg01.png", {578, 382});
    error->addOKButton("system/button_ok02.png", {210, 87}, {190, 20});
    error->setDelegate(this);
    error->setDisableLayer();
    error->setVisible(false);
    addChild(error, kTagErrDialog, kTagErrDialog);
}

void ShopScene::onEnterTransitionDidFinish() {
    engine::Scene::onEnterTransitionDidFinish();
    updateCoinNumber();
    // With an empty shelf nothing is selected, and buying and equipping return at once. selectItem
    // does not move the frame, so showSelector is called as well.
    ShopItemListItemView* first = getItemList()->getShopItemView(0);
    if (first != nullptr) {
        selectItem(first);
        getItemList()->showSelector(first);
    }
    // Guards against a second schedule under the same key.
    if (!isScheduled(kControlStepKey)) {
        schedule([this](float dt) { actionCtrl(dt); }, kControlStepSeconds, kControlStepKey);
    }
    // The queue has to be filled before the first announcement is taken from it.
    checkNewItem();
    showNewItemDialog();
}

void ShopScene::onExitTransitionDidStart() {
    engine::Scene::onExitTransitionDidStart();
    // Stops pop-ups and announcements as soon as the leaving transition starts.
    unschedule(kControlStepKey);
}

void ShopScene::actionCtrl(float) {
    updatePopupView();
    updateNewItemView();
}

DuvScrollView* ShopScene::getShelf() const {
    return static_cast<DuvScrollView*>(getChildByTag(kTagShelf));
}

// The cast holds because buildShelf gives the scroll view this list as its container.
ShopItemListLayer* ShopScene::getItemList() const {
    return static_cast<ShopItemListLayer*>(getShelf()->getContainer());
}

ShopCommentPanelLayer* ShopScene::getCommentPanel() const {
    return static_cast<ShopCommentPanelLayer*>(getChildByTag(kTagCommentPanel));
}

ShopNewItemDialog* ShopScene::getNewItemDialog() const {
    return static_cast<ShopNewItemDialog*>(getChildByTag(kTagNewItemDialog));
}

bool ShopScene::isButtonShown(int tag) const {
    const engine::Node* button = getChildByTag(tag);
    return button != nullptr && button->isVisible();
}

void ShopScene::checkNewItem() {
    SaveData& save = *GameApp::getInstance()->saveData;
    for (const ItemData* item : GameApp::getInstance()->mainData->items) {
        // erase both tests and removes, so an id is queued only once. Walking the item table gives
        // the queue its order, and an id without a master record stays in the save.
        if (save.readyItemIDList.erase(item->serialId) != 0) newItemQueue.push_back(item);
    }
}

// The item leaves the queue as its dialog is made, so it counts as announced even if the player
// leaves before closing it. initView comes before setViewItems, which needs the panel's place.
void ShopScene::showNewItemDialog() {
    if (newItemQueue.empty()) return;
    const ItemData* item = newItemQueue.front();
    newItemQueue.pop_front();
    ShopNewItemDialog* dialog = ShopNewItemDialog::create();
    dialog->initView("system/kakera_change_dialog01.png", {566, 407});
    dialog->setViewItems(item);
    dialog->setDelegate(this);
    dialog->setDisableLayer();
    dialog->setVisible(false);
    addChild(dialog, kTagNewItemDialog, kTagNewItemDialog);
    dialog->appearAction(false);
}

void ShopScene::updateNewItemView() {
    if (ShopNewItemDialog* dialog = getNewItemDialog()) dialog->action();
}

// Answers both kinds of dialog, but only a closed announcement has a follow-up; the chain ends
// when the queue is empty.
bool ShopScene::ModalLayerOnTupButton(int, int dialogTag) {
    if (dialogTag == kTagNewItemDialog) {
        // The closed one goes before the next comes, so the control step drives the one shown.
        removeChildByTag(kTagNewItemDialog);
        showNewItemDialog();
    }
    return true;
}

void ShopScene::changeToPrevScene() {
    // Shared by the back button and the back key, so either one blocks the other.
    if (isLeaving) return;
    isLeaving = true;
    // Announcements not shown yet wait for the next visit.
    SaveData& save = *GameApp::getInstance()->saveData;
    for (const ItemData* item : newItemQueue) save.readyItemIDList.insert(item->serialId);
    // An announcement closed during the fade then finds no successor, whose id would already be
    // back in the save.
    newItemQueue.clear();
    FieldScene* field = FieldScene::create();
    field->initScene(FieldScene::kEntryShop);
    engine::Director::getInstance().replaceScene(
        engine::TransitionFade::create(kTransitionSeconds, field));
}

void ShopScene::playEffect(const char* file) {
    engine::AudioEngine::getInstance().playEffect(file);
}
