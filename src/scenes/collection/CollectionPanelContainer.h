#pragma once

#include <vector>

#include "engine/base/Vec2.h"
#include "engine/nodes/Layer.h"

// The content of a collection list: panels stacked from the top with 10 points between them,
// in the order they were added. The container grows to fit them and is never lower than the
// window it scrolls in.
class CollectionPanelContainer : public engine::Layer {
  public:
    static constexpr int kPanelTag = 10;
    static constexpr float kSpacing = 10;

    ENGINE_CREATE_FUNC(CollectionPanelContainer)

    // The panel keeps the content size its caller gave it; the container takes it over.
    void addPanel(engine::Node* panel);
    // Sizes the container to `width` and at least `minHeight`, then places the panels,
    // centred across, the first at the top.
    void layoutPanels(float width, float minHeight);
    // The first panel whose rectangle holds `point` (in the container's space), or nothing.
    engine::Node* checkTouchPosition(const engine::Vec2& point) const;

    const std::vector<engine::Node*>& getPanels() const { return panels_; }

  protected:
    CollectionPanelContainer() = default;

  private:
    // Children of the container.
    std::vector<engine::Node*> panels_;
};
