/*
 * Draws the geta as one tagged child sprite and bobs it with a sequence that starts itself again
 * through a callback. initView must come first, because the other methods look the sprite up by
 * its tag and move it around the position recorded there.
 */
#include "scenes/battle/GameAttackObjView.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"

namespace {

constexpr float kTiltDegrees = 30;
constexpr float kBobHeight = 60;
constexpr float kBobUpSeconds = 1;
constexpr float kBobDownSeconds = 0.5f;

}  // namespace

void GameAttackObjView::initView(engine::Texture2D* texture) {
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setTexture(texture);
    sprite->setAnchorPoint({0.5f, 0.5f});
    StretchedSprite::stretch(sprite, getContentSize());
    sprite->setPosition(0, 0);
    if (stepX < 0) sprite->setRotation(kTiltDegrees);
    if (stepX > 0) sprite->setRotation(-kTiltDegrees);
    addChild(sprite, kSpriteTag, kSpriteTag);
    basePosition = sprite->getPosition();
}

void GameAttackObjView::changeImage(engine::Texture2D* texture) {
    auto* sprite = static_cast<engine::Sprite*>(getChildByTag(kSpriteTag));
    sprite->setTexture(texture);
    // The new texture may differ in size, so it is fitted to the content size again.
    StretchedSprite::stretch(sprite, getContentSize());
}

void GameAttackObjView::startInitAction() {
    engine::Node* sprite = getChildByTag(kSpriteTag);
    // Without this, a second call would leave two bobs pulling at the same sprite.
    sprite->stopAllActions();
    sprite->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kBobUpSeconds, basePosition + engine::Vec2(0, kBobHeight)),
         engine::MoveTo::create(kBobDownSeconds, basePosition),
         engine::CallFunc::create([this] { afterInitAction(); })}));
}

void GameAttackObjView::stopAction() {
    engine::Node* sprite = getChildByTag(kSpriteTag);
    sprite->stopAllActions();
    // A bob cut short leaves the sprite up to 60 too high, so it is put back by hand.
    sprite->setPosition(basePosition);
    stopAllActions();
}
