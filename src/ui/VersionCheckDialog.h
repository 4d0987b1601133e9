#pragma once

#include "ui/ModalLayer.h"

// The dialog that announces a newer version of the app. Its OK button (the way to the store)
// tells the delegate but never closes the dialog, so the outdated game stays behind it; a
// Cancel button, when one is added, closes it as in any dialog.
class VersionCheckDialog : public ModalLayer {
  public:
    ENGINE_CREATE_FUNC(VersionCheckDialog)

    void menuCloseCallback(engine::Ref* sender, int button) override;

  protected:
    VersionCheckDialog() = default;
};
