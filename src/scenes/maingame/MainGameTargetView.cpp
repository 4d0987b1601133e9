/*
 * Draws one dust box and steps its frame animation. initView builds a holder for each frame
 * picture plus an inner layer with the visible sprite, and showFrame gives that sprite a holder's
 * texture. The frame index and tick are read from and written to the box object, so targetIdling
 * goes on from them whichever view is attached. The squash runs on the inner layer and leaves the
 * view's own scale, which getCollisionRect reads, untouched.
 */
#include "scenes/maingame/MainGameTargetView.h"

#include "data/GameTargetData.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "scenes/maingame/MainGameTargetObject.h"
#include "ui/StretchedSprite.h"

void MainGameTargetView::initView(MainGameTargetObject* box) {
    box_ = box;
    box->view = this;
    const GameTargetData& target = *box->target;
    for (size_t i = 0; i < target.frameImages.size(); ++i) {
        addChild(engine::SpriteBatchNode::create(target.frameImages[i]), 0,
                 kFrameHolderTag + static_cast<int>(i));
    }

    const engine::Size& size = getContentSize();
    engine::Layer* inner = engine::Layer::create();
    inner->setContentSize(size);
    inner->setAnchorPoint({0.5f, 0});
    inner->setPosition(0, 0);
    addChild(inner, 0, kInnerLayerTag);

    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(0, 0);
    inner->addChild(sprite, 1, kSpriteTag);
    showFrame(0);
}

void MainGameTargetView::showFrame(int frameIndex) {
    auto* holder =
        static_cast<engine::SpriteBatchNode*>(getChildByTag(kFrameHolderTag + frameIndex));
    auto* sprite = static_cast<engine::Sprite*>(getInnerLayer()->getChildByTag(kSpriteTag));
    sprite->setTexture(holder != nullptr ? holder->getTexture() : nullptr);
    StretchedSprite::stretch(sprite, getContentSize());
}

engine::Rect MainGameTargetView::getCollisionRect() const {
    const GameTargetData& target = *box_->target;
    const float scale = getScale();
    const engine::Vec2& position = getPosition();
    // The position is the bottom centre, so half the scaled width leads to the left edge: x 300,
    // width 200 and scale 0.5 give 250.
    const float left =
        static_cast<float>(position.x - static_cast<double>(scale) * getContentSize().width * 0.5);
    // Offsets and sizes are cut to whole points after scaling, so a collisionX of 15 at scale 0.5
    // adds 7.
    return {left + static_cast<int>(target.collisionX * scale),
            position.y + static_cast<int>(target.collisionY * scale),
            static_cast<float>(static_cast<int>(target.collisionWidth * scale)),
            static_cast<float>(static_cast<int>(target.collisionHeight * scale))};
}

void MainGameTargetView::putInAction() {
    engine::Node* inner = getInnerLayer();
    // A squash broken off midway leaves an in-between scale, hence the reset to 1 before the new
    // one starts.
    inner->stopAllActions();
    inner->setScale(1);
    inner->runAction(engine::Sequence::create({engine::ScaleTo::create(0.3f, 1.4f, 0.6f),
                                               engine::ScaleTo::create(0.3f, 0.8f, 1.2f),
                                               engine::ScaleTo::create(0.3f, 1.0f, 1.0f)}));
}

// Each frame shows for its duration + 1 steps.
void MainGameTargetView::targetIdling() {
    MainGameTargetObject& box = *box_;
    const GameTargetData& target = *box.target;
    if (box.frameTick == 0) showFrame(box.frameIndex);
    // With a duration of 3 the tick runs 0, 1, 2, 3; the fourth call moves to the next frame and
    // the fifth draws it.
    if (box.frameTick < target.frameDurations[box.frameIndex]) {
        ++box.frameTick;
    } else {
        // The wrap goes by frameImages, which must not be empty, and frameDurations needs an entry
        // for each picture.
        box.frameIndex = (box.frameIndex + 1) % static_cast<int>(target.frameImages.size());
        box.frameTick = 0;
    }
}
