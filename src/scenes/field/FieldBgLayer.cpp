/*
 * Fills the layer with the first picture of a list, stretched to the content size the layer has at
 * that moment.
 */
#include "scenes/field/FieldBgLayer.h"

#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"

bool FieldBgLayer::initView(const std::vector<std::string>& images) {
    if (images.empty()) return false;
    engine::Sprite* picture = StretchedSprite::createAt(images.front(), getContentSize());
    addChild(picture, kTagImage, kTagImage);
    return true;
}
