/*
 * Fills the layer with a single picture stretched to its size by initView.
 */
#include "scenes/collection/CollectionBgLayer.h"

#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"

void CollectionBgLayer::initView() {
    addChild(StretchedSprite::createAt("system/collection_bg02.png", getContentSize()), kPictureTag,
             kPictureTag);
}
