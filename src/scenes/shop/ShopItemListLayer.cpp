/*
 * Builds the shelf's tiles from the shop entries and the player's available items, sets them out
 * in a grid and frames the touched one. initView adds the hidden selector, then the tiles, and
 * last their positions, which need the tiles to exist. itemViews keeps the shelf order for index
 * access and the refreshes, while touch lookup walks the child nodes. The refresh methods read the
 * save data anew, so call them after it has changed.
 */
#include "scenes/shop/ShopItemListLayer.h"

#include <algorithm>
#include <cmath>

#include "app/GameApp.h"
#include "data/MainData.h"
#include "data/ShopItemData.h"
#include "save/SaveData.h"
#include "scenes/shop/ShopItemListItemView.h"
#include "scenes/shop/ShopItemSelector.h"

namespace {

constexpr float kTile = ShopItemListItemView::kTileSize;
constexpr float kRowStep = kTile + ShopItemListLayer::kGap;
// The selection frame stands this far out from its tile on every side.
constexpr float kSelectorMargin = 4;
// Space above the top row.
constexpr float kTopMargin = 20;
// Where the last row's bottom edge stays when the rows are more than a screen's worth.
constexpr float kLastRowBottom = 200;

}  // namespace

void ShopItemListLayer::initView() {
    ShopItemSelector* selector = ShopItemSelector::create();
    selector->setAnchorPoint({0, 0});
    // With a 200-point tile and a margin of 4 the frame is 208 points square.
    selector->setContentSize({kTile + 2 * kSelectorMargin, kTile + 2 * kSelectorMargin});
    selector->initView();
    selector->setPosition(0, 0);
    selector->setVisible(false);
    addChild(selector, kSelectorTag, kSelectorTag);
    createItemsList();
    updateItemsPosition();
}

ShopItemSelector* ShopItemListLayer::getSelector() const {
    return static_cast<ShopItemSelector*>(getChildByTag(kSelectorTag));
}

// Appends to itemViews without clearing it, so it is to run once per layer.
void ShopItemListLayer::createItemsList() {
    const GameApp& app = *GameApp::getInstance();
    for (const ShopItemData* entry : app.mainData->shopItems) {
        // The empty test must come first, because front() on an empty list is undefined.
        if (entry->items.empty() ||
            app.saveData->availableItemIDList.count(entry->items.front()->serialId) == 0) {
            continue;
        }
        ShopItemListItemView* tile = ShopItemListItemView::create();
        tile->setContentSize({kTile, kTile});
        tile->setAnchorPoint({0, 0});
        tile->setScale(1);
        tile->initView(entry);
        // The shared tag is how checkTouchPosition tells tiles from the selector, and the lower
        // z-order keeps them behind it.
        addChild(tile, kTileTag, kTileTag);
        itemViews.push_back(tile);
    }
}

void ShopItemListLayer::updateItemsPosition() {
    // The code below reads the first and last tile. With no tiles the layer keeps the height it
    // was given.
    if (itemViews.empty()) return;
    for (size_t i = 0; i < itemViews.size(); ++i) {
        const auto column = static_cast<float>(i % kColumns);
        const auto row = static_cast<float>(i / kColumns);
        itemViews[i]->setContentSize({kTile, kTile});
        itemViews[i]->setScale(1);
        // Rows first go down from y 0: index 4 is column 1, row 1, and lands at (220, -420).
        itemViews[i]->setPosition(kGap + kRowStep * column, -kRowStep * (row + 1));
    }
    // Raise the rows so that the top one stands under the top edge of a screen-high layer,
    // or, with more rows than that, so that the last one stands at kLastRowBottom.
    const float lastRowY = itemViews.back()->getPositionY();
    const auto designHeight = static_cast<float>(GameApp::getInstance()->mainData->designHeight);
    // For a designHeight of 960, two rows end at -420, so 950 beats 620 and the top tile stands at
    // y 740. Five rows end at -1050, so 1250 wins and the last row stands at 200.
    const float raise = std::max(designHeight - kGap, kLastRowBottom - lastRowY);
    for (ShopItemListItemView* tile : itemViews) {
        tile->setPositionY(tile->getPositionY() + raise);
    }
    // In the same example the height is 740 + 200 + 20 = 960 for two rows and 1260 for five.
    setContentSize({getContentSize().width,
                    std::trunc(itemViews.front()->getPositionY() + kTile + kTopMargin)});
}

ShopItemListItemView* ShopItemListLayer::getShopItemView(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= itemViews.size()) return nullptr;
    return itemViews[static_cast<size_t>(index)];
}

ShopItemListItemView* ShopItemListLayer::checkTouchPosition(const engine::Vec2& point) {
    const std::vector<engine::Node*> children = getChildren();
    for (engine::Node* child : children) {
        // The selector is a child too and covers its tile, so the tag test keeps it from being
        // cast to a tile.
        if (child->getTag() != kTileTag || !child->getBoundingBox().containsPoint(point)) {
            continue;
        }
        auto* tile = static_cast<ShopItemListItemView*>(child);
        showSelector(tile);
        return tile;
    }
    return nullptr;
}

void ShopItemListLayer::showSelector(ShopItemListItemView* tile) {
    if (tile == nullptr) return;
    ShopItemSelector* selector = getSelector();
    selector->setVisible(true);
    // The margin goes off both coordinates, so a tile at (220, 530) gets its frame at (216, 526).
    selector->setPosition(tile->getPosition() - engine::Vec2(kSelectorMargin, kSelectorMargin));
    // Both effects start over with each selection, even when the same tile is chosen again.
    selector->flushAction();
    selector->startColoringAction();
}

void ShopItemListLayer::updateItemCount() {
    const SaveData& save = *GameApp::getInstance()->saveData;
    for (ShopItemListItemView* tile : itemViews) {
        const ItemData* item = tile->getItem();
        const UsableItem* held = save.getUsableItem(item->serialId);
        // Levelled tiles are updated without a record too, since null hides their label;
        // updateItemCount reads the record and so needs one.
        if (ShopItemListItemView::isLevelledKind(item->itemType)) {
            tile->updateEquipLevelCount(held, true);
        } else if (held != nullptr && ShopItemListItemView::isCountedKind(item->itemType)) {
            tile->updateItemCount(held, item);
        }
    }
}

void ShopItemListLayer::updateEquipIconTag() {
    const SaveData& save = *GameApp::getInstance()->saveData;
    for (ShopItemListItemView* tile : itemViews) {
        // Taking the mark off before the test clears it from the item that was equipped before.
        tile->removeEquipIcon();
        const ItemData* item = tile->getItem();
        if (ShopItemListItemView::isLevelledKind(item->itemType) &&
            (item->serialId == save.currentWeaponID || item->serialId == save.currentProtectorID)) {
            tile->setEquipIcon();
        }
    }
}
