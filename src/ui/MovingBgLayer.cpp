/*
 * Scrolls a picture endlessly by moving two copies in step and exchanging their roles after each
 * pass; initView must have made the copies before startAction uses them.
 */
#include "ui/MovingBgLayer.h"

#include <utility>

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"

void MovingBgLayer::initView(const std::string& picture) {
    backgrounds_.clear();
    for (int copy = 0; copy < 2; ++copy) {
        engine::Sprite* background = StretchedSprite::createAt(picture, getContentSize());
        addChild(background);
        backgrounds_.push_back(background);
    }
}

void MovingBgLayer::startAction() {
    float width = getContentSize().width;
    engine::Sprite* leading = backgrounds_[0];
    engine::Sprite* following = backgrounds_[1];
    leading->stopAllActions();
    following->stopAllActions();
    // For a width of 640 the copies go from 0 to 640 and from -640 to 0. Setting both places
    // afresh on each pass keeps small errors in the moves from adding up.
    leading->setPosition(0, 0);
    following->setPosition(-width, 0);
    following->runAction(engine::MoveBy::create(kPassSeconds, {width, 0}));
    leading->runAction(engine::Sequence::create({
        engine::MoveBy::create(kPassSeconds, {width, 0}),
        engine::CallFunc::create([this] { reposBg(); }),
    }));
}

void MovingBgLayer::reposBg() {
    // The copy that has just come to rest at x = 0 becomes the leading one, so the restart causes
    // no visible jump.
    std::swap(backgrounds_[0], backgrounds_[1]);
    startAction();
}
