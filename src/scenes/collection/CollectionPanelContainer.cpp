/*
 * Stacks panels in a column and finds the one under a point. addPanel only collects them;
 * layoutPanels sets their places and must run after the last one is added.
 */
#include "scenes/collection/CollectionPanelContainer.h"

#include <algorithm>

#include "engine/base/Rect.h"

void CollectionPanelContainer::addPanel(engine::Node* panel) {
    // Both layoutPanels and checkTouchPosition take a panel's position as its lower left corner.
    panel->setAnchorPoint({0, 0});
    addChild(panel, kPanelTag, kPanelTag);
    panels_.push_back(panel);
}

void CollectionPanelContainer::layoutPanels(float width, float minHeight) {
    float stacked = kSpacing;
    for (const engine::Node* panel : panels_) stacked += panel->getContentSize().height + kSpacing;
    // Two panels of 120 need 10 + 130 + 130 = 270; a minHeight of 650 wins.
    const float height = std::max(minHeight, stacked);
    setContentSize({width, height});
    float top = height - kSpacing;
    for (engine::Node* panel : panels_) {
        const engine::Size& size = panel->getContentSize();
        panel->setPosition((width - size.width) / 2, top - size.height);
        top -= size.height + kSpacing;
    }
}

engine::Node* CollectionPanelContainer::checkTouchPosition(const engine::Vec2& point) const {
    for (engine::Node* panel : panels_) {
        if (engine::Rect(panel->getPosition(), panel->getContentSize()).containsPoint(point)) {
            return panel;
        }
    }
    return nullptr;
}
