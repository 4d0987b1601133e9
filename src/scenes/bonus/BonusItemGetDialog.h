#pragma once

#include <string>

#include "ui/ModalLayer.h"

// The dialog that names the gift the slot stopped on, with its picture.
class BonusItemGetDialog : public ModalLayer {
  public:
    ENGINE_CREATE_FUNC(BonusItemGetDialog)

    // The picture, as large as fits into `size` without distortion, with its bottom-left
    // corner at `position` from the panel's bottom-left corner.
    void addImageSprite(const std::string& picture, const engine::Size& size,
                        const engine::Vec2& position);

  protected:
    BonusItemGetDialog() = default;
};
