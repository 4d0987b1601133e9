/*
 * Adds the gift's picture, shifting its panel-relative position by the panel's origin into the
 * layer's own coordinates.
 */
#include "scenes/bonus/BonusItemGetDialog.h"

#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"

void BonusItemGetDialog::addImageSprite(const std::string& picture, const engine::Size& size,
                                        const engine::Vec2& position) {
    addChild(StretchedSprite::createFitted(picture, size, getPanelOrigin() + position), kImageTag,
             kImageTag);
}
