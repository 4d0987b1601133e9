#pragma once

#include <string>

namespace engine {
class Node;
}

// Told when the player taps an item of the field's item panel.
class FieldUseItemPanelLayerDelegate {
  public:
    virtual ~FieldUseItemPanelLayerDelegate() = default;
    virtual void FieldUseItemPanelLayerOnTupItem(const std::string& itemId, engine::Node* view) {
        (void)itemId;
        (void)view;
    }
};
