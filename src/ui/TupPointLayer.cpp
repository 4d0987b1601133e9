/*
 * Keeps one hidden marker and replays a short animation on it for each touch that ends. The
 * listener passes the touch's world position to pointAction, which resets and shows the marker and
 * starts its growth; the last step of the sequence hides it again. initView must run first, since
 * it creates the marker and records the scale each flash starts from.
 */
#include "ui/TupPointLayer.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"

void TupPointLayer::initView() {
    engine::Sprite* marker =
        StretchedSprite::create("system/tup_effect01.png", engine::Size(kMarkerSize, kMarkerSize));
    marker->setAnchorPoint({0.5f, 0.5f});
    marker->setVisible(false);
    markerScaleX_ = marker->getScaleX();
    markerScaleY_ = marker->getScaleY();
    addChild(marker, kMarkerTag, kMarkerTag);

    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The touch has to be claimed here for its end to be reported.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        listener, this);
}

void TupPointLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    pointAction(touch->getLocation());
}

void TupPointLayer::pointAction(const engine::Vec2& worldPoint) {
    engine::Node* marker = getChildByTag(kMarkerTag);
    // A tap during the previous flash would otherwise leave the old sequence running, which would
    // hide the marker early and compete for its scale.
    marker->stopAllActions();
    marker->setPosition(convertToNodeSpace(worldPoint));
    marker->setScaleX(markerScaleX_);
    marker->setScaleY(markerScaleY_);
    marker->setOpacity(100);
    marker->setVisible(true);
    marker->runAction(engine::Sequence::create({
        engine::ScaleTo::create(0.2f, markerScaleX_ * 2, markerScaleY_ * 2),
        engine::CallFunc::create([this] { finishPointAction(); }),
    }));
}

void TupPointLayer::finishPointAction() {
    getChildByTag(kMarkerTag)->setVisible(false);
}
