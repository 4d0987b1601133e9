/*
 * Follows one touch at a time across the menu's items. A touch that begins on an item is claimed
 * and its id kept; moves shift the selection to whatever item lies under the finger, and lifting
 * it activates the item selected at that moment. Every change of selection goes through select(),
 * which pairs selected() with unselected() and retain with release.
 */
#include "engine/nodes/Menu.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/NodeHitTest.h"

namespace engine {

Menu* Menu::createWithItem(MenuItem* item) {
    return createWithArray({item});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    Menu* menu = create();
    if (menu == nullptr) return nullptr;
    for (MenuItem* item : items) {
        if (item != nullptr) menu->addChild(item);
    }
    return menu;
}

Menu::~Menu() {
    if (selectedItem_ != nullptr) selectedItem_->release();
}

bool Menu::init() {
    if (!Layer::init()) return false;
    setPosition({0, 0});
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener,
                                                                                        this);
    return true;
}

MenuItem* Menu::itemAt(const Vec2& worldPoint) {
    // Puts the children in drawing order, which the backward search below relies on.
    sortAllChildren();
    const auto& children = getChildren();
    // The front-most item wins where items overlap.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item == nullptr || !item->isVisible() || !item->isEnabled()) continue;
        // Bounding boxes are in the menu's space, so the world point is converted first.
        if (item->getBoundingBox().containsPoint(convertToNodeSpace(worldPoint))) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    // Moves within one item stop here, so selected() is not called again.
    if (item == selectedItem_) return;
    if (selectedItem_ != nullptr) {
        selectedItem_->unselected();
        selectedItem_->release();
    }
    selectedItem_ = item;
    if (selectedItem_ != nullptr) {
        selectedItem_->retain();
        selectedItem_->selected();
    }
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    // A touchId_ of 0 or more means a touch is already being followed. Returning false leaves this
    // touch unclaimed.
    if (!enabled_ || touchId_ >= 0 || !NodeHitTest::isShown(this)) return false;
    MenuItem* item = itemAt(touch->getLocation());
    if (item == nullptr) return false;
    touchId_ = touch->getId();
    select(item);
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    // Sliding off the items selects null; sliding onto one selects it, even if the touch began on
    // another.
    if (touch->getId() == touchId_) select(itemAt(touch->getLocation()));
}

void Menu::onTouchEnded(Touch* touch, Event*) {
    if (touch->getId() != touchId_) return;
    touchId_ = -1;
    MenuItem* item = selectedItem_;
    if (item == nullptr) return;
    // The callback may tear the menu down; the item lives until it returns.
    item->retain();
    // Done before activate(), after which the menu may be gone and its fields must not be used.
    select(nullptr);
    // An item taken out of the menu during the touch is not activated.
    if (item->getParent() == this) item->activate();
    item->release();
}

void Menu::onTouchCancelled(Touch* touch, Event*) {
    if (touch->getId() != touchId_) return;
    touchId_ = -1;
    select(nullptr);
}

}  // namespace engine
