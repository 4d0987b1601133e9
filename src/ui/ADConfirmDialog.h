#pragma once

#include "ui/ModalLayer.h"

// The offer to watch a video ad for a reward; a dialog of its own type so that scenes and
// tests can tell it from the other dialogs.
class ADConfirmDialog : public ModalLayer {
  public:
    ENGINE_CREATE_FUNC(ADConfirmDialog)

  protected:
    ADConfirmDialog() = default;
};
