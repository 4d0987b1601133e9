#pragma once

#include "scenes/collection/CollectionListLayer.h"

// Every prize in table order, achieved or not, each in the look of its state.
class CollectionPrizeListLayer : public CollectionListLayer {
  public:
    static constexpr float kPanelWidth = 620;
    static constexpr float kPanelHeight = 220;

    ENGINE_CREATE_FUNC(CollectionPrizeListLayer)

  protected:
    CollectionPrizeListLayer() = default;
    void createListItems() override;
};
