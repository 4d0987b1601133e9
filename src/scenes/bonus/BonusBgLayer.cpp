/*
 * Covers the layer with the first picture given; an empty list adds nothing.
 */
#include "scenes/bonus/BonusBgLayer.h"

#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"

void BonusBgLayer::initView(const std::vector<std::string>& images) {
    if (images.empty()) return;
    addChild(StretchedSprite::createAt(images.front(), getContentSize()));
}
