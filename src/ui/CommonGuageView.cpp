/*
 * Shows a gauge by clipping its front picture over a full-size background. updateGuageView turns a
 * ratio into a width or height by the direction, and showUpTo redraws the stencil to that size.
 */
#include "ui/CommonGuageView.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"

void CommonGuageView::initView(const std::string& background, const std::string& front) {
    const engine::Size& size = getContentSize();
    addChild(StretchedSprite::createAt(background, size), kBackgroundTag, kBackgroundTag);
    engine::ClippingNode* clip = engine::ClippingNode::create(engine::DrawNode::create());
    clip->setContentSize(size);
    clip->setPosition(0, 0);
    clip->addChild(StretchedSprite::createAt(front, size));
    addChild(clip, kClipTag, kClipTag);
    // The half-full start is measured along the width, whatever the direction.
    showUpTo(size.width * 0.5f, size.height);
}

// A new direction shows only from the next call on. At a ratio of 0.25, a 200 by 40 gauge shows 50
// by 40 when horizontal and 200 by 10 when vertical.
void CommonGuageView::updateGuageView(float ratio) {
    // A ratio worked out from a zero maximum is not a number; such a gauge shows empty.
    float shown = std::isnan(ratio) ? 0 : std::clamp(ratio, 0.0f, 1.0f);
    const engine::Size& size = getContentSize();
    if (direction_ == kHorizontal) showUpTo(shown * size.width, size.height);
    if (direction_ == kVertical) showUpTo(size.width, shown * size.height);
}

// Measured from the bottom left corner, so the gauge fills rightwards or upwards.
void CommonGuageView::showUpTo(float width, float height) {
    auto* clip = static_cast<engine::ClippingNode*>(getChildByTag(kClipTag));
    auto* stencil = static_cast<engine::DrawNode*>(clip->getStencil());
    stencil->clear();
    stencil->drawSolidRect({0, 0}, {width, height}, engine::Color4F(1, 1, 1, 1));
}
