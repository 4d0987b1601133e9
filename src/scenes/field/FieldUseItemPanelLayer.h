#pragma once

#include <string>
#include <vector>

#include "engine/nodes/Layer.h"

namespace engine {
class Ref;
}
class FieldUseItemPanelLayerDelegate;
class UsableItemView;

// The row of owned field items (stamina recovery, icon mallet, maximum-stamina increase) at
// the bottom of the field. A tap uses the item at once. Built once per field scene: an item
// first gained later shows from the next field scene on.
class FieldUseItemPanelLayer : public engine::Layer {
  public:
    static constexpr float kItemSize = 100;
    static constexpr int kButtonTagBase = 1;
    static constexpr int kViewTagBase = 100;
    static constexpr int kEffectTag = 201;

    ENGINE_CREATE_FUNC(FieldUseItemPanelLayer)

    // One button with its view per owned field item, in the order owned; a count of 0 shows.
    void initView() { initDispUsableItem(); }
    void initDispUsableItem();

    void onTupItemBtn(engine::Ref* sender, int index);
    // Every view of the item shows `count`.
    void updateItemCount(const std::string& id, int count);
    // The sparkle of a used item over its view.
    void useItemEffect(engine::Node* view);

    void setDelegate(FieldUseItemPanelLayerDelegate* delegate) { this->delegate = delegate; }
    const std::vector<UsableItemView*>& getItemViews() const { return itemViews; }
    const std::vector<std::string>& getItemIds() const { return itemIds; }

  protected:
    FieldUseItemPanelLayer() = default;

  private:
    // Not owned: children of the panel.
    std::vector<UsableItemView*> itemViews;
    std::vector<std::string> itemIds;
    FieldUseItemPanelLayerDelegate* delegate = nullptr;
};
