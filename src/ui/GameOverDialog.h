#pragma once

#include "ui/ModalLayer.h"

// The battle's game-over window; a dialog of its own type so that scenes and tests can tell it
// from the other dialogs.
class GameOverDialog : public ModalLayer {
  public:
    ENGINE_CREATE_FUNC(GameOverDialog)

  protected:
    GameOverDialog() = default;
};
