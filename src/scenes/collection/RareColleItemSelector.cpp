/*
 * Builds the highlight frame, hidden until RareColleListLayer::checkTouchPosition places and shows
 * it.
 */
#include "scenes/collection/RareColleItemSelector.h"

#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"

void RareColleItemSelector::initView() {
    addChild(StretchedSprite::createAt("system/rarecolle_selector01.png", getContentSize()),
             kFrameTag, kFrameTag);
    setVisible(false);
}
