/*
 * Shows a picture page over a scene and reports taps on it. showInGameScene either turns the page
 * already at the tag or creates, sizes, fills and adds a new one, whose appearAction starts
 * listening for touches. A lifted finger passes the page's id to the delegate, which decides what
 * follows, often removeFromScene or another page. The content size has to be set before initView
 * and addDesktopHint, as both lay out their nodes from it.
 */
#include "ui/HowtoDispLayer.h"

#include "bridges/SysUtilNativeBridge.h"
#include "engine/core/Director.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/HowtoDispLayerDelegate.h"
#include "ui/StretchedSprite.h"
#include "util/LocalizedString.h"

HowtoDispLayer* HowtoDispLayer::create() {
    auto* layer = new HowtoDispLayer();
    engine::Size visible = engine::Director::getInstance().getVisibleSize();
    return engine::autoreleaseIfInitialised(
        layer, layer->initWithColor(engine::Color4B(0, 0, 0, 0), visible.width, visible.height));
}

HowtoDispLayer* HowtoDispLayer::createForGameScene(const engine::Size& sceneSize, int screenKind) {
    constexpr int kScreenKindTall = 1;
    HowtoDispLayer* page = create();
    if (page == nullptr) return nullptr;
    page->setAnchorPoint({0, 0});
    // The pages are drawn for the tall screen, a little wider than it and centred; a shorter
    // screen (640 x 960 or 640 x 854) shows them fitted to it, their top not cut off.
    if (screenKind != kScreenKindTall) {
        page->setContentSize({640, sceneSize.height});
        page->setPosition(0, 0);
    } else {
        page->setContentSize({768, 1136});
        // On a scene 640 wide this gives -64, so 64 points hang over at each side. The cast to int
        // keeps the page on a whole point.
        page->setPosition(static_cast<float>(static_cast<int>((sceneSize.width - 768) * 0.5)), 0);
    }
    return page;
}

void HowtoDispLayer::showInGameScene(engine::Node* scene, int tag, int screenKind,
                                     const std::string& picture, const std::string& howtoId,
                                     HowtoDispLayerDelegate* delegate) {
    // The cast gives null both for an empty tag and for a node of another type. A page found here
    // keeps its delegate and its touch listener, so neither is set again.
    if (auto* page = dynamic_cast<HowtoDispLayer*>(scene->getChildByTag(tag))) {
        page->updateView(picture, howtoId);
        return;
    }
    HowtoDispLayer* page = createForGameScene(scene->getContentSize(), screenKind);
    page->initView(picture, howtoId);
    // The pictures speak of a phone; at a desktop the page also names the mouse and keys.
    if (SysUtilNativeBridge::hasDesktopControls()) page->addDesktopHint();
    page->setDelegate(delegate);
    scene->addChild(page, tag, tag);
    page->appearAction();
}

void HowtoDispLayer::removeFromScene(engine::Node* scene, int tag) {
    if (auto* page = dynamic_cast<HowtoDispLayer*>(scene->getChildByTag(tag))) {
        // The listener holds a bare pointer to the page, so it is taken off before the parent lets
        // go of the page.
        page->disappearAction();
        page->removeFromParent();
    }
}

void HowtoDispLayer::addDesktopHint() {
    // In the empty lower part of the pictures' card, whatever the page's size.
    constexpr float kHintHeightShare = 255.0f / 1136;
    // Shares of the 768 x 1136 page, so the hint follows the picture's stretching: on a 640 x 960
    // page it wraps at 400 and is centred about 215 points up.
    constexpr float kHintWidthShare = 480.0f / 768;
    constexpr float kHintFontSize = 22;
    const engine::Size& size = getContentSize();
    engine::Label* hint = engine::Label::createWithTTF(
        LocalizedString("HowtoDesktopControls", ""), kHintFont, kHintFontSize,
        engine::Size(size.width * kHintWidthShare, 0), engine::TextHAlignment::Center);
    hint->setTextColor(engine::Color4B(40, 80, 140, 255));
    hint->setAnchorPoint({0.5f, 0.5f});
    hint->setPosition(size.width * 0.5f, size.height * kHintHeightShare);
    addChild(hint, kDesktopHintTag, kDesktopHintTag);
}

void HowtoDispLayer::initView(const std::string& picture, const std::string& howtoId) {
    howtoId_ = howtoId;
    engine::Sprite* page = StretchedSprite::createAt(picture, getContentSize());
    addChild(page, 0, kPictureTag);
}

void HowtoDispLayer::updateView(const std::string& picture, const std::string& howtoId) {
    howtoId_ = howtoId;
    auto* page = dynamic_cast<engine::Sprite*>(getChildByTag(kPictureTag));
    // Before initView there is no picture to change, though the new id has already been stored.
    if (page == nullptr) return;
    page->setTexture(picture);
    // The new picture may differ in size from the last one, so it is fitted to the page again.
    StretchedSprite::stretch(page, getContentSize());
}

void HowtoDispLayer::appearAction() {
    setVisible(true);
    // Every call registers one more listener, so call this once per showing, with disappearAction
    // in between; otherwise one tap would reach the delegate twice.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, which is what brings its end to this listener and, with
    // swallowing on, keeps it from those behind.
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
    // A copy, because the delegate may turn this same page through updateView, which would
    // overwrite howtoId_ while the delegate still reads its argument.
    std::string howtoId = howtoId_;
    delegate_->HowtoDispLayerOnTupped(howtoId);
    // May destroy the page if the delegate removed it, so no member may be touched after this.
    release();
}
