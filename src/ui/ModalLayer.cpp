/*
 * Builds a dialog out of child nodes and takes it from showing to closing. initView comes first:
 * it works out the panel's origin, by which text and pictures are offset, and creates the menu the
 * buttons go into. appearAction makes the layer visible and attaches its touch listener; a pressed
 * button arrives in menuCloseCallback, which closes through disappearAction if the delegate
 * agrees. Hiding keeps the children, so a refill has to remove old lines and pictures first.
 */
#include "ui/ModalLayer.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/Sprite.h"
#include "ui/DialogTouchListener.h"
#include "ui/MenuButton.h"
#include "ui/ModalLayerDelegate.h"
#include "ui/StretchedSprite.h"
#include "ui/WindowCover.h"

using engine::Vec2;

namespace {

// The shake stays within the backdrop's margin.
constexpr float kShakeDistance = WindowCover::kSideMargin;
constexpr float kShakeStepSeconds = 0.1f;

}  // namespace

bool ModalLayer::initView(const std::string& framePicture, const engine::Size& panelSize) {
    if (!engine::Layer::init()) return false;
    engine::Director& director = engine::Director::getInstance();
    Vec2 visibleSize(director.getVisibleSize().width, director.getVisibleSize().height);
    Vec2 centre = director.getVisibleOrigin() + visibleSize * 0.5f;
    if (!framePicture.empty()) {
        engine::Sprite* frame = StretchedSprite::create(framePicture, panelSize);
        frame->setAnchorPoint({0.5f, 0.5f});
        frame->setPosition(centre);
        addChild(frame, kFrameTag, kFrameTag);
    }
    // The panel's bottom-left corner: with a visible area of 640 × 960 at (0, 0) and a panel of
    // 600 × 400, the centre is (320, 480) and the origin (20, 280).
    panelOriginX_ = centre.x - panelSize.width * 0.5f;
    panelOriginY_ = centre.y - panelSize.height * 0.5f;
    engine::Menu* menu = engine::Menu::create();
    menu->setAnchorPoint({0, 0});
    // The menu itself stands at the panel's origin, so addButton can pass panel-relative positions
    // on unchanged; text and pictures are children of the layer and add the origin themselves.
    menu->setPosition(getPanelOrigin());
    addChild(menu, kMenuTag, kMenuTag);
    setVisible(false);
    return true;
}

void ModalLayer::setDisableLayer() {
    setDisableLayer(engine::Color4F(0, 0, 0, 0.8f));
}

void ModalLayer::setDisableLayer(const engine::Color4F& colour) {
    addChild(WindowCover::create(colour, getPosition()), kDisableLayerTag, kDisableLayerTag);
}

engine::Label* ModalLayer::addTextLine(const std::string& text, const engine::Color4B& colour,
                                       const Vec2& position, float fontSize, float width) {
    // The conditional yields a temporary string, which the const reference keeps alive until the
    // method returns.
    const std::string& font = innerTextFont_.empty() ? std::string(kDefaultFont) : innerTextFont_;
    engine::Label* line =
        engine::Label::createWithTTF(text, font, fontSize, engine::Size(width, 0),
                                     engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    line->setTextColor(colour);
    line->setAnchorPoint({0, 1});
    // With the anchor at the top-left, y gives the line's upper edge: in a panel 400 high, y = 380
    // leaves 20 above the text.
    line->setPosition(getPanelOrigin() + position);
    addChild(line, kTextLineTag, kTextLineTag);
    return line;
}

void ModalLayer::addImageSprite(const std::string& picture, const engine::Size& size,
                                const Vec2& position) {
    engine::Sprite* image = StretchedSprite::create(picture, size);
    image->setAnchorPoint({0, 1});
    image->setPosition(getPanelOrigin() + position);
    addChild(image, kImageTag, kImageTag);
}

void ModalLayer::removeAllTextLine() {
    // Walks a copy of the child list, since removeChild changes the list itself. Labels are
    // recognised by type, not by tag, so a label added in another way goes too.
    std::vector<engine::Node*> children = getChildren();
    for (engine::Node* child : children) {
        if (dynamic_cast<engine::Label*>(child) != nullptr) removeChild(child);
    }
}

void ModalLayer::removeAllInnerImages() {
    std::vector<engine::Node*> children = getChildren();
    for (engine::Node* child : children) {
        // The frame is a sprite as well, and its tag is what spares it. Button items are children
        // of the menu, so this walk does not reach them.
        if (dynamic_cast<engine::Sprite*>(child) != nullptr && child->getTag() != kFrameTag) {
            removeChild(child);
        }
    }
}

engine::MenuItemSprite* ModalLayer::addButton(const std::string& picture, const engine::Size& size,
                                              const Vec2& position, int button) {
    // The index is copied into the callback, so both buttons can share menuCloseCallback and still
    // be told apart. The menu must exist by now, which initView sees to.
    engine::MenuItemSprite* item = MenuButton::createButtonItem(
        picture, [this, button](engine::Ref* sender) { menuCloseCallback(sender, button); }, size);
    item->setPosition(position);
    getChildByTag(kMenuTag)->addChild(item);
    return item;
}

void ModalLayer::addOKButton(const std::string& picture, const engine::Size& size,
                             const Vec2& position) {
    okButton_ = addButton(picture, size, position, kOK);
}

void ModalLayer::addCancelButton(const std::string& picture, const engine::Size& size,
                                 const Vec2& position) {
    cancelButton_ = addButton(picture, size, position, kCancel);
}

void ModalLayer::menuCloseCallback(engine::Ref*, int button) {
    // The delegate may take the dialog out of its scene; it lives until this call is over.
    retain();
    // Without a delegate the dialog answers as the delegate's default would: it closes, rather
    // than leaving the game stuck behind a dialog nobody listens to.
    bool close = delegate_ == nullptr || delegate_->ModalLayerOnTupButton(button, getTag());
    if (close) disappearAction();
    release();
}

void ModalLayer::appearAction(bool shake) {
    setVisible(true);
    DialogTouchListener::attach(this);
    if (!shake) return;
    Vec2 start = getPosition();
    Vec2 left = start - Vec2(kShakeDistance, 0);
    Vec2 right = start + Vec2(kShakeDistance, 0);
    // The targets are absolute places taken from `start`: the outer two moves cover one shake
    // distance, the three between them two.
    runAction(engine::Sequence::create({
        engine::MoveTo::create(kShakeStepSeconds, left),
        engine::MoveTo::create(kShakeStepSeconds, right),
        engine::MoveTo::create(kShakeStepSeconds, left),
        engine::MoveTo::create(kShakeStepSeconds, right),
        engine::MoveTo::create(kShakeStepSeconds, start),
        engine::CallFunc::create([this, start] { setPosition(start); }),
    }));
}

void ModalLayer::disappearAction() {
    setVisible(false);
    // onTouchBegan claims touches without looking at visibility, so hiding alone is not enough and
    // the listener has to go too.
    engine::Director::getInstance().getEventDispatcher().removeEventListenersForTarget(this);
}

bool ModalLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void ModalLayer::onTouchEnded(engine::Touch*, engine::Event*) {}
