#pragma once

#include <deque>
#include <string>

#include "engine/base/Vec2.h"
#include "engine/core/Scene.h"
#include "engine/input/KeyCode.h"
#include "ui/ModalLayerDelegate.h"

namespace engine {
class Event;
class Node;
class Touch;
}  // namespace engine

struct ItemData;
struct ShopItemData;
class DuvScrollView;
class ShopCommentPanelLayer;
class ShopItemListItemView;
class ShopItemListLayer;
class ShopNewItemDialog;

// The shop, reached from the field. Coins buy recovery food and yells; buying a weapon or a
// protector again raises its level, and equipping one makes it the one used in battle.
// Fragments are not for sale: a set completed elsewhere is announced here, with the weapon it
// turned into, on the next visit. The shop changes the save data in memory only; the field
// stores it when the player is back.
class ShopScene : public engine::Scene, public ModalLayerDelegate {
  public:
    // Children, by tag (= z-order).
    static constexpr int kTagTouchBack = 0;
    static constexpr int kTagBg = 1;
    static constexpr int kTagShelf = 2;
    static constexpr int kTagTitle = 3;
    static constexpr int kTagCoinPanel = 4;
    static constexpr int kTagCommentPanel = 5;
    static constexpr int kTagPopup = 6;
    static constexpr int kTagBackButton = 7;
    static constexpr int kTagEquipButton = 8;
    static constexpr int kTagBuyButton = 9;
    static constexpr int kTagErrDialog = 10;
    static constexpr int kTagNewItemDialog = 11;
    static constexpr int kTagTupPoint = 12;

    // What the error dialog tells.
    static constexpr int kErrCoinShort = 1;
    static constexpr int kErrItemMax = 3;
    static constexpr int kErrNotOwned = 4;

    // A touch that moved further than this from its start was a swipe, not a tap.
    static constexpr float kTapSlop = 10;

    ENGINE_CREATE_FUNC(ShopScene)

    bool initScene();
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void actionCtrl(float dt);

    // --- input ---
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(engine::KeyCode code, engine::Event* event);
    void onTupBackBtn();
    void onTupEquipBtn();
    void onTupBuyBtn();
    // `point` in world design points; a tile under it on the visible shelf is selected and
    // scrolled fully into view.
    void checkTouchPosition(const engine::Vec2& point);
    void selectItem(ShopItemListItemView* tile);

    // --- trading ---
    void buyAction();
    void equipAction();
    void dispErrModal(int code);
    int getErrModalType() const { return errModalType; }
    bool ModalLayerOnTupButton(int button, int dialogTag) override;

    // --- what the panels show ---
    void updateCommentView();
    void updateCoinNumber();
    void updateItemCount();
    void updateEquipIconTag();
    void putNewPopup(const std::string& text);
    void updatePopupView();

    // --- completed fragment sets ---
    // Moves the ids waiting in the save data into the queue, in item-table order.
    void checkNewItem();
    // The next announcement of the queue, if any.
    void showNewItemDialog();
    void updateNewItemView();

    void changeToPrevScene();

    const ShopItemData* getSelectedShopItem() const { return selectedShopItem; }
    const std::deque<const ItemData*>& getNewItemQueue() const { return newItemQueue; }
    DuvScrollView* getShelf() const;
    ShopItemListLayer* getItemList() const;
    ShopCommentPanelLayer* getCommentPanel() const;
    ShopNewItemDialog* getNewItemDialog() const;
    bool isButtonShown(int tag) const;

  protected:
    ShopScene() = default;

  private:
    void buildShelf(float shelfHeight, const engine::Vec2& shelfPosition);
    void buildButtons(int screenKind);
    void buildDialogs();
    void scrollIntoView(const ShopItemListItemView* tile);
    void playEffect(const char* file);

    engine::Vec2 touchStartPoint;
    bool isTouchMoved = false;
    // Not owned: a master record.
    const ShopItemData* selectedShopItem = nullptr;
    // Not owned: master records still to be announced, oldest first.
    std::deque<const ItemData*> newItemQueue;
    int errModalType = 0;
    // Set once the way back has begun, so that a second press does not start it again.
    bool isLeaving = false;
};
