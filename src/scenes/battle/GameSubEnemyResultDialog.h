#pragma once

#include "ui/ModalLayer.h"

// The reward of a beaten germ, shown inside the battle; a dialog of its own type so that the
// scene and tests can tell it from the others.
class GameSubEnemyResultDialog : public ModalLayer {
  public:
    ENGINE_CREATE_FUNC(GameSubEnemyResultDialog)

  protected:
    GameSubEnemyResultDialog() = default;
};
