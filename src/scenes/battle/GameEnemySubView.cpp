/*
 * Shows one enemy decoration and keeps it moving with a sequence chosen by the option's motion
 * type, whose last action starts the next round. appear and dissapear work as a pair around
 * basePosition_: the first records the resting place and starts the motion, the second stops it
 * and returns there. Size and position must be set before initView, which stretches the picture to
 * the one and records the other.
 */
#include "scenes/battle/GameEnemySubView.h"

#include "data/EnemyOptionData.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "ui/StretchedSprite.h"

namespace {

constexpr float kJiggleStepSeconds = 0.4f;
constexpr float kJiggleDistance = 4;
constexpr float kRockSeconds = 1;
constexpr float kRockDegrees = 3;

}  // namespace

void GameEnemySubView::initView(const EnemyOptionData* option) {
    option_ = option;
    engine::Texture2D* first = nullptr;
    for (size_t i = 0; i < option->images.size(); ++i) {
        // The holders contain no sprites; they are children that keep each image's texture at
        // hand. Only the first image is put on the sprite here.
        engine::SpriteBatchNode* holder = engine::SpriteBatchNode::create(option->images[i]);
        addChild(holder, 0, kImageHolderTagBase + static_cast<int>(i));
        if (i == 0) first = holder->getTexture();
    }
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setTexture(first);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(0, 0);
    StretchedSprite::stretch(sprite, getContentSize());
    addChild(sprite, kSpriteTag, kSpriteTag);
    basePosition_ = getPosition();
}

void GameEnemySubView::appear() {
    // The current position becomes the new base, so this relies on dissapear having undone the
    // last motion; otherwise the part would creep away from its place with each attack.
    basePosition_ = getPosition();
    setVisible(true);
    startAction();
}

void GameEnemySubView::dissapear() {
    stopAllActions();
    setPosition(basePosition_);
    setVisible(false);
}

void GameEnemySubView::startAction() {
    // Before initView there is no option and so no motion to choose.
    if (option_ == nullptr) return;
    const engine::Vec2 base = basePosition_;
    auto again = engine::CallFunc::create([this] { afterAction(); });
    switch (option_->motionType) {
        // Visits four corners, each 4 off the base on both axes, in 1.6 seconds a round. The base
        // itself is only the starting point of the first round.
        case kMotionJiggle: {
            const float d = kJiggleDistance;
            runAction(engine::Sequence::create(
                {engine::MoveTo::create(kJiggleStepSeconds, base + engine::Vec2(d, d)),
                 engine::MoveTo::create(kJiggleStepSeconds, base + engine::Vec2(d, -d)),
                 engine::MoveTo::create(kJiggleStepSeconds, base + engine::Vec2(-d, -d)),
                 engine::MoveTo::create(kJiggleStepSeconds, base + engine::Vec2(-d, d)), again}));
            break;
        }
        case kMotionRock:
            runAction(engine::Sequence::create(
                {engine::RotateTo::create(kRockSeconds, kRockDegrees),
                 engine::RotateTo::create(kRockSeconds, -kRockDegrees), again}));
            break;
        case kMotionShuttle: {
            const float seconds = option_->moveDuration;
            // The target is a position in the parent's coordinates, like the base, and not an
            // offset from it.
            const engine::Vec2 target(static_cast<float>(option_->moveX),
                                      static_cast<float>(option_->moveY));
            runAction(engine::Sequence::create({engine::MoveTo::create(seconds, target),
                                                engine::MoveTo::create(seconds, base), again}));
            break;
        }
        // Other motion types leave the part standing still, and no callback is scheduled.
        default:
            break;
    }
}
