#pragma once

// Hears which button of a dialog was pressed. `button` is a ModalLayer::BtnIndex and
// `dialogTag` the dialog's tag in its parent, which tells a scene's dialogs apart. The
// dialog closes when the answer is true.
class ModalLayerDelegate {
  public:
    virtual ~ModalLayerDelegate() = default;
    virtual bool ModalLayerOnTupButton(int button, int dialogTag) {
        (void)button;
        (void)dialogTag;
        return true;
    }
};
