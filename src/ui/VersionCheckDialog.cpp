/*
 * Sorts the dialog's buttons: kCancel goes on to the base class, while other buttons are just
 * reported to the delegate, if there is one.
 */
#include "ui/VersionCheckDialog.h"

#include "ui/ModalLayerDelegate.h"

void VersionCheckDialog::menuCloseCallback(engine::Ref* sender, int button) {
    if (button != kCancel) {
        if (getDelegate() != nullptr) getDelegate()->ModalLayerOnTupButton(button, getTag());
        return;
    }
    ModalLayer::menuCloseCallback(sender, button);
}
