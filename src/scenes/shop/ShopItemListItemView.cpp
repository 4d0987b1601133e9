/*
 * Builds one shelf tile from a shop entry and keeps its label in step with the player's save data.
 * initView has to come first: it stores the entry, adds the frame and picture, and lets the item's
 * type choose a count label, a level label or neither. Both labels share one tag, so the update
 * methods reach whichever was made through getLabel.
 */
#include "scenes/shop/ShopItemListItemView.h"

#include <string>

#include "app/GameApp.h"
#include "data/ShopItemData.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "save/SaveData.h"
#include "save/UsableItem.h"
#include "ui/NumberFormat.h"
#include "ui/StretchedSprite.h"

namespace {

constexpr const char* kFont = "fonts/keifont.ttf";
constexpr int kWeaponType = 2;
constexpr int kProtectorType = 3;
const engine::Color4B kLevelColour(200, 255, 200, 255);
const engine::Color4B kTopLevelColour(255, 255, 180, 255);

}  // namespace

// Types 1 and 7 to 11 show a count, 2 and 3 a level. A type in neither group, such as 4, gets no
// label, so the update methods must not be called on its tile.
bool ShopItemListItemView::isCountedKind(int itemType) {
    return itemType == 1 || (itemType >= 7 && itemType <= 11);
}

bool ShopItemListItemView::isLevelledKind(int itemType) {
    return itemType == kWeaponType || itemType == kProtectorType;
}

const ItemData* ShopItemListItemView::getItem() const {
    return shopItem->items.front();
}

engine::Label* ShopItemListItemView::getLabel() const {
    return static_cast<engine::Label*>(getChildByTag(kLabelTag));
}

void ShopItemListItemView::initView(const ShopItemData* entry) {
    shopItem = entry;
    const ItemData* item = getItem();
    const SaveData& save = *GameApp::getInstance()->saveData;
    const UsableItem* held = save.getUsableItem(item->serialId);

    addChild(StretchedSprite::createAt("system/shop_item_frame01.png", getContentSize()));
    const std::string& picture = entry->imageName.empty() ? item->imageName : entry->imageName;
    addChild(StretchedSprite::createFitted(picture, {120, 120}, {38, 46}));

    if (isCountedKind(item->itemType)) {
        addChild(StretchedSprite::createAt("system/shop_item_num_bg01.png", {81, 35}, {96, 24}),
                 kCountBgTag, kCountBgTag);
        engine::Label* count =
            engine::Label::createWithTTF("", kFont, 20, {80, 24}, engine::TextHAlignment::Right);
        // Anchored at its bottom right, the 80-wide box runs from x = 96 to 176, and the digits
        // stay flush with that right edge.
        count->setAnchorPoint({1, 0});
        count->setPosition(176, 28);
        count->setTextColor(engine::Color4B(255, 255, 255, 255));
        addChild(count, kLabelTag, kLabelTag);
        // Without a record the label stays blank instead of showing 0; updateItemCount reads
        // through held, which must not be null.
        if (held != nullptr) updateItemCount(held, item);
    } else if (isLevelledKind(item->itemType)) {
        if (held != nullptr &&
            (item->serialId == save.currentWeaponID || item->serialId == save.currentProtectorID)) {
            setEquipIcon();
        }
        engine::Label* level =
            engine::Label::createWithTTF("", kFont, 28, {120, 0}, engine::TextHAlignment::Left);
        level->setAnchorPoint({0, 0});
        level->setPosition(26, 26);
        // The pale level colours stay readable on the light tile.
        level->enableShadow(engine::Color4B(40, 40, 40, 255), engine::Size(2, -2));
        addChild(level, kLabelTag, kLabelTag);
        // The label must be a child by now, as it is looked up by tag; false keeps the first text
        // from popping.
        updateEquipLevelCount(held, false);
    }
}

void ShopItemListItemView::updateItemCount(const UsableItem* held, const ItemData* item) {
    getLabel()->setString(NumberFormat::format("%d / %d", {held->count, item->maxCount}));
}

// With a maxCount of 5, a count of 4 gives "Lv 4" and 5 gives "Max"; 0 gives an empty text in the
// colour the label already had.
void ShopItemListItemView::updateEquipLevelCount(const UsableItem* held, bool animate) {
    engine::Label* label = getLabel();
    if (held == nullptr) {
        label->setVisible(false);
        return;
    }
    std::string text;
    engine::Color4B colour = label->getTextColor();
    if (held->count == 0) {
        // Nothing to show, but the label stays in place.
    } else if (held->count == getItem()->maxCount) {
        text = "Max";
        colour = kTopLevelColour;
    } else {
        text = NumberFormat::format("Lv %d", {held->count});
        colour = kLevelColour;
    }
    label->setVisible(true);
    // Compared before setString, because afterwards the old and new text would match and no change
    // would pop.
    if (animate && text != label->getString()) equipLevelAction();
    label->setString(text);
    label->setTextColor(colour);
}

void ShopItemListItemView::equipLevelAction() {
    getLabel()->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.1f, 1.5f), engine::ScaleTo::create(0.2f, 1.0f)}));
}

void ShopItemListItemView::setEquipIcon() {
    // Keeps the mark single, so that one removeEquipIcon is enough to clear it.
    if (hasEquipIcon()) return;
    const float width = getContentSize().width;
    addChild(StretchedSprite::createAt("system/shop_equip_icon01.png", {45, 45}, {width - 70, 24}),
             kEquipIconTag, kEquipIconTag);
}

void ShopItemListItemView::removeEquipIcon() {
    removeChildByTag(kEquipIconTag);
}
