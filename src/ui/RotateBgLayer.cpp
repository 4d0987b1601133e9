#include "ui/RotateBgLayer.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"

void RotateBgLayer::initView(const std::string& picture, const engine::Size& size, bool fullTurn) {
    isFullTurn_ = fullTurn;
    engine::Sprite* image = StretchedSprite::create(picture, size);
    image->setAnchorPoint({0.5f, 0.5f});
    image->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    addChild(image, kImageTag, kImageTag);
}

void RotateBgLayer::startRotate() {
    engine::Node* image = getChildByTag(kImageTag);
    // Turned by, not to, the angle: a turn "to 359°" would go the short way, one degree back.
    image->runAction(engine::Sequence::create({
        engine::RotateBy::create(kTurnSeconds, isFullTurn_ ? 359.0f : 180.0f),
        engine::CallFunc::create([this] { finishRotate(); }),
    }));
}

void RotateBgLayer::finishRotate() {
    // Half a turn starts over from upright, which such a picture hides; a full turn goes on
    // from where it is.
    if (!isFullTurn_) getChildByTag(kImageTag)->setRotation(0);
    startRotate();
}

void RotateBgLayer::stopRotate() {
    getChildByTag(kImageTag)->stopAllActions();
}
