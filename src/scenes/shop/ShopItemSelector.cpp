/*
 * Draws the shop's selection frame with two endless effects, a light that sweeps down inside it
 * and a glow that pulses over it. Each effect is an action sequence whose last step calls a method
 * that starts it again. initView must come first, since the effects look up their children by tag.
 * The owner then calls flushAction and startColoringAction, and calling them again restarts the
 * effects.
 */
#include "scenes/shop/ShopItemSelector.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"

namespace {

constexpr int kLightTag = 1;
// The light is cut to the frame's inside: 8 points in from each side, 24 from the top.
constexpr float kClipInsetX = 8;
constexpr float kClipInsetTop = 24;
constexpr float kSweepSeconds = 0.8f;
constexpr float kSweepPauseSeconds = 2.0f;
constexpr float kGlowDelaySeconds = 0.1f;
constexpr float kGlowFadeSeconds = 0.3f;

}  // namespace

void ShopItemSelector::initView() {
    const engine::Size size = getContentSize();
    isFlushing = false;
    addChild(StretchedSprite::createAt("system/shop_selector01.png", size), kFrameTag, kFrameTag);
    engine::Sprite* glow = StretchedSprite::createAt("system/shop_selector01_mask.png", size);
    glow->setOpacity(0);
    addChild(glow, kGlowTag, kGlowTag);

    // A frame of 208 by 208 leaves 192 by 184. The clip is placed at y 0, so the bottom has no
    // inset.
    const engine::Size inside(size.width - 2 * kClipInsetX, size.height - kClipInsetTop);
    auto* stencil = engine::DrawNode::create();
    stencil->drawSolidRect({0, 0}, {inside.width, inside.height}, engine::Color4F(1, 1, 1, 1));
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    clip->setAnchorPoint({0, 0});
    clip->setContentSize(inside);
    clip->setPosition(kClipInsetX, 0);
    // Twice as wide as the inside, so its slant covers the frame all the way across.
    engine::Sprite* light = StretchedSprite::createAt(
        "system/shop_select_flush.png", {2 * inside.width, inside.height}, {-inside.width / 2, 0});
    clip->addChild(light, 0, kLightTag);
    addChild(clip, kClipTag, kClipTag);
}

engine::Sprite* ShopItemSelector::getLight() const {
    return static_cast<engine::Sprite*>(getChildByTag(kClipTag)->getChildByTag(kLightTag));
}

engine::Sprite* ShopItemSelector::getGlow() const {
    return static_cast<engine::Sprite*>(getChildByTag(kGlowTag));
}

void ShopItemSelector::flushAction() {
    getChildByTag(kClipTag)->setVisible(true);
    engine::Sprite* light = getLight();
    // Without the stop, two sweeps would move the light at once and each would start a successor.
    if (isFlushing) light->stopAllActions();
    isFlushing = true;
    const float height = getContentSize().height;
    // The light goes from twice the height to minus the height, for 208 from y 416 to -208, so it
    // is outside the clip at both ends and stays unseen during the pause.
    light->setPosition(light->getPositionX(), 2 * height);
    light->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kSweepSeconds, {light->getPositionX(), -height}),
         engine::DelayTime::create(kSweepPauseSeconds),
         engine::CallFunc::create([this] { afterFlushAction(); })}));
}

void ShopItemSelector::afterFlushAction() {
    // The sweep has ended, and the cleared flag keeps flushAction from stopping the light's
    // actions from inside their own callback.
    isFlushing = false;
    flushAction();
}

void ShopItemSelector::startColoringAction() {
    engine::Sprite* glow = getGlow();
    // Drops a running cycle, so that a new selection does not leave two glow loops on the same
    // sprite.
    glow->stopAllActions();
    glow->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kGlowDelaySeconds), engine::FadeIn::create(kGlowFadeSeconds),
         engine::CallFunc::create([this] { finishColoringAction(); })}));
}

void ShopItemSelector::finishColoringAction() {
    // The glow vanishes at once instead of fading out, so a cycle is 0.1 s of waiting and a 0.3 s
    // rise.
    getGlow()->setOpacity(0);
    startColoringAction();
}
