#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/nodes/Layer.h"

namespace engine {
class Node;
}

class UsableItemView;

// The battle's item panel along the bottom: a button for each battle item the player holds,
// even with none left. A yell item can be used once a battle: its button dims and its view
// slides away.
class SubGameControlPanel : public engine::Layer {
  public:
    static constexpr int kFrameTag = 0;
    static constexpr int kButtonTagBase = 10;
    static constexpr int kItemViewTagBase = 20;

    ENGINE_CREATE_FUNC(SubGameControlPanel)

    // The caller sets the content size first.
    void initView();
    void initDispUsableItem();
    // Asks the battle scene, the parent, to use item `index` unless it is retired.
    void onTupItemBtn(engine::Ref* sender, int index);
    void updateItemCount(const std::string& itemId, int count);
    void startButtonDisableAction(int index);
    void finishButtonDisableAction(engine::Node* view);

    const std::vector<std::string>& getItemIds() const { return itemIds_; }
    const std::vector<UsableItemView*>& getItemViews() const { return itemViews_; }
    const std::set<std::string>& getRetiredItemIds() const { return retiredItemIds_; }

  protected:
    SubGameControlPanel() = default;

  private:
    // Children of the panel, in button order.
    std::vector<UsableItemView*> itemViews_;
    std::vector<std::string> itemIds_;
    std::set<std::string> retiredItemIds_;
};
