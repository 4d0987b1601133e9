#include "ui/HowtoDispLayer.h"

#include "engine/core/Director.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/nodes/Sprite.h"
#include "ui/HowtoDispLayerDelegate.h"
#include "ui/StretchedSprite.h"

HowtoDispLayer* HowtoDispLayer::create() {
    auto* layer = new HowtoDispLayer();
    engine::Size visible = engine::Director::getInstance().getVisibleSize();
    return engine::autoreleaseIfInitialised(
        layer, layer->initWithColor(engine::Color4B(0, 0, 0, 0), visible.width, visible.height));
}

void HowtoDispLayer::initView(const std::string& picture, const std::string& howtoId) {
    howtoId_ = howtoId;
    engine::Sprite* page = StretchedSprite::createAt(picture, getContentSize());
    addChild(page, 0, kPictureTag);
}

void HowtoDispLayer::updateView(const std::string& picture, const std::string& howtoId) {
    howtoId_ = howtoId;
    auto* page = dynamic_cast<engine::Sprite*>(getChildByTag(kPictureTag));
    if (page == nullptr) return;
    page->setTexture(picture);
    StretchedSprite::stretch(page, getContentSize());
}

void HowtoDispLayer::appearAction() {
    setVisible(true);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        listener, this);
}

void HowtoDispLayer::disappearAction() {
    setVisible(false);
    engine::Director::getInstance().getEventDispatcher().removeEventListenersForTarget(this);
}

void HowtoDispLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    if (delegate_ == nullptr) return;
    // The delegate usually removes the page from its scene while answering.
    retain();
    std::string howtoId = howtoId_;
    delegate_->HowtoDispLayerOnTupped(howtoId);
    release();
}
