// The shop's touches, keys and buttons: a tap selects the tile under it, a swipe only
// scrolls the shelf.
#include <cmath>

#include "data/ShopItemData.h"
#include "engine/input/Touch.h"
#include "scenes/shop/ShopItemListItemView.h"
#include "scenes/shop/ShopItemListLayer.h"
#include "scenes/shop/ShopScene.h"
#include "ui/DuvScrollView.h"
#include "ui/TupPointLayer.h"

namespace {

constexpr int kWeaponType = 2;
constexpr int kProtectorType = 3;
constexpr float kScrollSeconds = 0.5f;
// How far a tile selected at an edge of the shelf is brought in past it.
constexpr float kTopScrollMargin = 220;
constexpr float kBottomScrollMargin = 100;

}  // namespace

// Each touch starts as a tap; only onTouchMoved can turn it into a swipe.
bool ShopScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
    touchStartPoint = touch->getLocation();
    isTouchMoved = false;
    return true;
}

void ShopScene::onTouchMoved(engine::Touch* touch, engine::Event*) {
    // The flag stays set, so a finger that returns to its start is still a swipe. A distance of
    // exactly 10 is still a tap.
    if (touch->getLocation().distance(touchStartPoint) > kTapSlop) isTouchMoved = true;
}

void ShopScene::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (isTouchMoved) return;
    static_cast<TupPointLayer*>(getChildByTag(kTagTupPoint))->pointAction(touch->getLocation());
    checkTouchPosition(touch->getLocation());
}

void ShopScene::onKeyReleased(engine::KeyCode code, engine::Event*) {
    if (code == engine::KeyCode::Back) changeToPrevScene();
}

void ShopScene::onTupBackBtn() {
    playEffect("voice/voice_button01_KETTEI02.mp3");
    changeToPrevScene();
}

void ShopScene::onTupEquipBtn() {
    equipAction();
}

void ShopScene::onTupBuyBtn() {
    buyAction();
}

void ShopScene::checkTouchPosition(const engine::Vec2& point) {
    DuvScrollView* shelf = getShelf();
    // Tiles scrolled out of the shelf's window are not there to be tapped.
    if (!engine::Rect(shelf->getPosition(), shelf->getViewSize()).containsPoint(point)) return;
    // Undoes the shelf's position and scroll. With the shelf at y 260 and offset -300, a tap at y
    // 400 is at 400 - (-300 + 260) = 440 in the list.
    const engine::Vec2 inList(point.x - shelf->getPositionX(),
                              point.y - (shelf->getContentOffset().y + shelf->getPositionY()));
    ShopItemListItemView* tile = getItemList()->checkTouchPosition(inList);
    if (tile == nullptr) return;
    selectItem(tile);
    scrollIntoView(tile);
}

// The window shows list heights from -offset to height - offset. A tile reaching above it is
// placed with its lower edge 220 below the window's top: height 520 and tileY 900 give offset
// -600, so the tile stands at 300. One starting below it ends up 100 above the window's bottom. A
// tile fully in view causes no scrolling.
void ShopScene::scrollIntoView(const ShopItemListItemView* tile) {
    DuvScrollView* shelf = getShelf();
    const float tileY = tile->getPositionY();
    const float height = shelf->getViewSize().height;
    const float offset = shelf->getContentOffset().y;
    if (height - offset < tileY + ShopItemListItemView::kTileSize) {
        shelf->setContentOffsetInDuration({0, std::trunc(height - tileY - kTopScrollMargin)},
                                          kScrollSeconds);
    } else if (tileY < -offset) {
        shelf->setContentOffsetInDuration({0, std::trunc(kBottomScrollMargin - tileY)},
                                          kScrollSeconds);
    }
}

// The selection is stored first because updateCommentView reads it. An entry priced 0 is not for
// sale, so its buy button is hidden.
void ShopScene::selectItem(ShopItemListItemView* tile) {
    selectedShopItem = tile->getShopItem();
    updateCommentView();
    const int itemType = tile->getItem()->itemType;
    getChildByTag(kTagEquipButton)
        ->setVisible(itemType == kWeaponType || itemType == kProtectorType);
    getChildByTag(kTagBuyButton)->setVisible(selectedShopItem->price != 0);
}
