/*
 * Shows one picture of a spark, stretched over the content size; the owner swaps the picture step
 * by step and counts frameNo.
 */
#include "scenes/battle/GameHitEffectView.h"

#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"

void GameHitEffectView::initView(engine::Texture2D* texture) {
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setTexture(texture);
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setPosition(0, 0);
    StretchedSprite::stretch(sprite, getContentSize());
    addChild(sprite, kSpriteTag, kSpriteTag);
    // Picture 0 is already up, yet the owner's first update shows it again before counting on.
    frameNo = 0;
}

void GameHitEffectView::updateView(engine::Texture2D* texture) {
    auto* sprite = static_cast<engine::Sprite*>(getChildByTag(kSpriteTag));
    sprite->setTexture(texture);
    StretchedSprite::stretch(sprite, getContentSize());
}
