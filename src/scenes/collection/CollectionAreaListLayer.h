#pragma once

#include "scenes/collection/CollectionListLayer.h"

class AreaCleanRateData;

// The areas the player has been to, the cleanest first, each with its clean rate.
class CollectionAreaListLayer : public CollectionListLayer {
  public:
    static constexpr float kPanelWidth = 620;
    static constexpr float kPanelHeight = 120;

    ENGINE_CREATE_FUNC(CollectionAreaListLayer)

    // The icons of the areas not yet clean take turns.
    void action() override;

    // A present record before a missing one; of two records the higher rate first.
    static bool compareAreaDataByRate(const AreaCleanRateData* a, const AreaCleanRateData* b);

  protected:
    CollectionAreaListLayer() = default;
    void createListItems() override;
};
