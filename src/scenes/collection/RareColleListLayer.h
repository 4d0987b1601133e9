#pragma once

#include <vector>

#include "engine/base/Vec2.h"
#include "engine/nodes/Layer.h"

class RareColleItemSelector;
class RareColleListItemView;

// The grid of every rare card a capsule can give, owned or not, in the order of the card
// table, with the highlight on the card last tapped. It is the content of a scroll view.
class RareColleListLayer : public engine::Layer {
  public:
    // Children: the cells carry tag 0, the highlight tag 1.
    static constexpr int kCellTag = 0;
    static constexpr int kSelectorTag = 1;
    static constexpr int kSelectorZ = 1;

    ENGINE_CREATE_FUNC(RareColleListLayer)

    // One cell per card; then updateItemsPosition places them.
    void createItemsList();
    // Rows from the top: four columns at three quarters size on the short screen, three at
    // full size otherwise. The layer becomes as high as the grid, and at least the screen
    // less 10 points.
    void updateItemsPosition();
    // The cell whose box holds `point` (in this layer's space), which then gets the highlight;
    // nothing when the point is between cells.
    RareColleListItemView* checkTouchPosition(const engine::Vec2& point);

    const std::vector<RareColleListItemView*>& getItems() const { return items_; }
    RareColleItemSelector* getSelector() const;

  protected:
    RareColleListLayer() = default;

  private:
    // Children of the layer.
    std::vector<RareColleListItemView*> items_;
};
