/*
 * Keeps one item picture clipped to the box of a decorative frame. The stretched frame and a
 * clipping node of the same size are siblings found by tag, and updateItemIcon swaps the clip's
 * picture, so initView has to run first.
 */
#include "ui/GameEquipFrameView.h"

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"

void GameEquipFrameView::initView() {
    const engine::Size& size = getContentSize();
    addChild(StretchedSprite::createAt("system/common_equip_frame01.png", size), kFrameTag,
             kFrameTag);
    auto* stencil = engine::DrawNode::create();
    stencil->drawSolidRect({0, 0}, {size.width, size.height}, engine::Color4F(1, 1, 1, 1));
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    clip->setContentSize(size);
    clip->setPosition(0, 0);
    clip->addChild(engine::Sprite::create());
    addChild(clip, kClipTag, kClipTag);
}

void GameEquipFrameView::updateItemIcon(const std::string& image, int) {
    engine::Node* clip = getChildByTag(kClipTag);
    // The old picture is taken out first, so the clip holds one child at a time; the first call
    // removes the blank sprite put there by initView.
    if (!clip->getChildren().empty()) clip->removeChild(clip->getChildren().front());
    clip->addChild(StretchedSprite::createAt(image, clip->getContentSize()));
}
