/*
 * Fills the layer with a single backdrop picture stretched to its content size.
 */
#include "scenes/battle/ResultBgLayer.h"

#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"

void ResultBgLayer::initView() {
    addChild(StretchedSprite::createAt("system/result_bg01.png", getContentSize()), kBackgroundTag,
             kBackgroundTag);
}
