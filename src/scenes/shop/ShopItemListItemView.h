#pragma once

#include "engine/nodes/Layer.h"

namespace engine {
class Label;
}

struct ItemData;
struct ShopItemData;
class UsableItem;

// One tile of the shop's shelf: the item's picture in its frame and, by the kind of item, how
// many are held (3 / 9) or the level of a weapon or protector (Lv 2, Max) with a mark on the
// equipped one. It only shows; the scene decides what changes.
class ShopItemListItemView : public engine::Layer {
  public:
    // Children by tag (= z-order); the frame and the picture carry none.
    static constexpr int kCountBgTag = 0;
    static constexpr int kLabelTag = 1;
    static constexpr int kEquipIconTag = 2;
    static constexpr float kTileSize = 200;

    ENGINE_CREATE_FUNC(ShopItemListItemView)

    // The caller sets the content size (200 × 200) first. `entry` is a master record and
    // outlives the tile.
    void initView(const ShopItemData* entry);
    // "held / most" on the count label.
    void updateItemCount(const UsableItem* held, const ItemData* item);
    // The level label: hidden without a record, "Lv n", or "Max" at the top level. With
    // `animate` a changed text pops first.
    void updateEquipLevelCount(const UsableItem* held, bool animate);
    void equipLevelAction();
    void setEquipIcon();
    void removeEquipIcon();

    const ShopItemData* getShopItem() const { return shopItem; }
    // The entry's item (every entry sells at least one; the shelf uses the first).
    const ItemData* getItem() const;
    engine::Label* getLabel() const;
    bool hasEquipIcon() const { return getChildByTag(kEquipIconTag) != nullptr; }

    // Item kinds shown with a held count, and those shown with a level.
    static bool isCountedKind(int itemType);
    static bool isLevelledKind(int itemType);

  protected:
    ShopItemListItemView() = default;

  private:
    // Not owned: a master record.
    const ShopItemData* shopItem = nullptr;
};
