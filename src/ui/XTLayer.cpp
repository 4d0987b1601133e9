/*
 * Turns single-touch events into calls of the virtual list handlers through one listener
 * registered in init. A subclass overrides just the handlers it wants, as the defaults do nothing.
 */
#include "ui/XTLayer.h"

#include "engine/core/Director.h"
#include "engine/input/EventListenerTouchOneByOne.h"

bool XTLayer::init() {
    if (!engine::Layer::init()) return false;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The touch is claimed whatever the handler does with it, so that its moves and its end are
    // reported too.
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
        onTouchesBegan({t}, e);
        return true;
    };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchesMoved({t}, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchesEnded({t}, e); };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        listener, this);
    return true;
}

void XTLayer::onTouchesBegan(const std::vector<engine::Touch*>&, engine::Event*) {}

void XTLayer::onTouchesMoved(const std::vector<engine::Touch*>&, engine::Event*) {}

void XTLayer::onTouchesEnded(const std::vector<engine::Touch*>&, engine::Event*) {}
