#pragma once

#include <vector>

#include "engine/base/Vec2.h"
#include "engine/nodes/Layer.h"

class ShopItemListItemView;
class ShopItemSelector;

// The shelf: a tile for every shop entry whose item the player has made available, in shelf
// order, three to a row from the top down, with the selection frame over the selected one.
// It is the content of the shop's vertical scroll view and is built once per visit.
class ShopItemListLayer : public engine::Layer {
  public:
    static constexpr int kTileTag = 0;
    static constexpr int kSelectorTag = 1;
    static constexpr int kColumns = 3;
    static constexpr float kGap = 10;

    ENGINE_CREATE_FUNC(ShopItemListLayer)

    // Builds the tiles and sizes the layer's height to them (its width stays).
    void initView();
    void createItemsList();
    void updateItemsPosition();

    // The tile at that shelf index, or nothing beyond the shelf.
    ShopItemListItemView* getShopItemView(int index) const;
    // The tile under `point` (in this layer's space), framed by the selector; nothing in the
    // gaps, and the selection then stays.
    ShopItemListItemView* checkTouchPosition(const engine::Vec2& point);
    void showSelector(ShopItemListItemView* tile);
    // After a purchase: held counts and levels (a changed level pops).
    void updateItemCount();
    // After equipping: the marks on the equipped weapon and protector.
    void updateEquipIconTag();

    const std::vector<ShopItemListItemView*>& getItemViews() const { return itemViews; }
    ShopItemSelector* getSelector() const;

  protected:
    ShopItemListLayer() = default;

  private:
    // Not owned: the tiles are children of this layer.
    std::vector<ShopItemListItemView*> itemViews;
};
