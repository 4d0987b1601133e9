#pragma once

#include "scenes/collection/CollectionListLayer.h"

// The people the player has set free, in the order of the enemy list, each with its number
// in that list. Germs of the akudamakin family are not people and are never listed.
class CollectionEnemyListLayer : public CollectionListLayer {
  public:
    static constexpr float kPanelWidth = 620;
    static constexpr float kPanelHeight = 540;

    ENGINE_CREATE_FUNC(CollectionEnemyListLayer)

  protected:
    CollectionEnemyListLayer() = default;
    void createListItems() override;
};
