#include "scenes/title/TopMainLayer.h"

#include "app/GameApp.h"
#include "data/MainData.h"
#include "engine/Director.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "scenes/field/SizedSprite.h"
#include "scenes/title/TopScene.h"

namespace {

constexpr int kScreenKindShort = 2;

}  // namespace

bool TopMainLayer::initView() {
    const bool shortScreen = GameApp::getInstance()->mainData->screenKind == kScreenKindShort;
    addButton("system/button_start01.png",
              shortScreen ? engine::Rect(214, 400, 203, 60) : engine::Rect(160, 600, 307, 91),
              kTagStart, [this] { onTupStartBtn(); });
    addButton("system/button_collection01.png",
              shortScreen ? engine::Rect(214, 330, 203, 60) : engine::Rect(160, 500, 307, 91),
              kTagCollection, [this] { onTupCollectionBtn(); });
    addButton("system/button_rarecolle01.png",
              shortScreen ? engine::Rect(214, 260, 203, 60) : engine::Rect(160, 400, 307, 91),
              kTagRareColle, [this] { onTupRareColleBtn(); });
    addButton("system/revue_btn01.png",
              shortScreen ? engine::Rect(575, 380, 56, 80) : engine::Rect(540, 600, 84, 120),
              kTagRevue, [this] { onTupRevueBtn(); });

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
        return onTouchBegan(t, e);
    };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        listener, this);
    return true;
}

void TopMainLayer::addButton(const std::string& picture, const engine::Rect& rect, int tag,
                             std::function<void()> press) {
    engine::Sprite* sprite = SizedSprite::create(picture, rect.size, {0, 0});
    sprite->setPosition(rect.origin);
    addChild(sprite, tag, tag);
    buttons_.push_back({tag, rect, std::move(press)});
}

engine::Rect TopMainLayer::getButtonRect(int tag) const {
    for (const Button& button : buttons_) {
        if (button.tag == tag) return button.rect;
    }
    return {};
}

const TopMainLayer::Button* TopMainLayer::buttonAt(const engine::Touch& touch) const {
    const engine::Vec2 point = convertToNodeSpace(touch.getLocation());
    for (const Button& button : buttons_) {
        if (button.rect.containsPoint(point)) return &button;
    }
    return nullptr;
}

// A button is pressed when the finger goes down and comes up on it.
bool TopMainLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    pressed_ = buttonAt(*touch);
    return pressed_ != nullptr;
}

void TopMainLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    const Button* released = buttonAt(*touch);
    const Button* pressed = pressed_;
    pressed_ = nullptr;
    if (released != nullptr && released == pressed) released->press();
}

void TopMainLayer::onTupStartBtn() {
    if (auto* title = dynamic_cast<TopScene*>(getParent())) title->changeToGameScene();
}

void TopMainLayer::onTupCollectionBtn() {
    if (auto* title = dynamic_cast<TopScene*>(getParent())) title->changeToCollectionScene();
}

void TopMainLayer::onTupRareColleBtn() {
    if (auto* title = dynamic_cast<TopScene*>(getParent())) title->changeToRareColleScene();
}

void TopMainLayer::onTupRevueBtn() {
    if (auto* title = dynamic_cast<TopScene*>(getParent())) title->jumpToRevuePage();
}
