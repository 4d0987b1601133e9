/*
 * Animates a piece on two nodes: the landing scales the view, while the idle bob moves the child
 * sprite. The view's own position therefore stays untouched by the bob. stopInitAction() has to
 * reset both nodes.
 */
#include "scenes/maingame/MainGameDustView.h"

#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"

void MainGameDustView::initView(engine::Texture2D* texture) {
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    StretchedSprite::stretch(sprite, getContentSize());
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setPosition(0, 0);
    addChild(sprite, 0, kSpriteTag);
}

void MainGameDustView::appearAction() {
    // Wide and flat first (1.2 x 0.5), then slightly tall (0.9 x 1.1), then 1 x 1, in 0.6 seconds
    // altogether.
    runAction(engine::Sequence::create({engine::ScaleTo::create(0.3f, 1.2f, 0.5f),
                                        engine::ScaleTo::create(0.2f, 0.9f, 1.1f),
                                        engine::ScaleTo::create(0.1f, 1.0f, 1.0f)}));
}

void MainGameDustView::startInitAction() {
    engine::Node* sprite = getChildByTag(kSpriteTag);
    // Read once as the low point of each bob, so call this while the sprite is at rest.
    const engine::Vec2 rest = sprite->getPosition();
    sprite->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::MoveTo::create(1.0f, rest + engine::Vec2(0, 60)),
                                  engine::MoveTo::create(0.5f, rest)})));
}

void MainGameDustView::stopInitAction() {
    engine::Node* sprite = getChildByTag(kSpriteTag);
    sprite->stopAllActions();
    // A bob stopped halfway leaves the sprite raised by up to 60; this returns it to the centre
    // set in initView().
    sprite->setPosition(0, 0);
    stopAllActions();
    // The landing may have been cut off while squashed, so the scale is restored as well.
    setScale(1);
}
