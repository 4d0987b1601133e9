/*
 * Shows or hides a colour layer and, along with it, adds or removes one touch listener, with
 * isSwallowing_ keeping the two in step.
 */
#include "net/CommonWaitingLayer.h"

#include "engine/core/Director.h"
#include "engine/input/EventListenerTouchOneByOne.h"

CommonWaitingLayer* CommonWaitingLayer::create(const engine::Color4B& colour, float width,
                                               float height) {
    auto* layer = new CommonWaitingLayer();
    return engine::autoreleaseIfInitialised(layer, layer->initWithColor(colour, width, height));
}

void CommonWaitingLayer::appearAction() {
    setVisible(true);
    // A second appearAction in a row must not add a second listener.
    if (isSwallowing_) {
        return;
    }
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, which together with swallowing keeps it from the nodes
    // underneath.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        listener, this);
    isSwallowing_ = true;
}

void CommonWaitingLayer::disappearAction() {
    setVisible(false);
    engine::Director::getInstance().getEventDispatcher().removeEventListenersForTarget(this);
    isSwallowing_ = false;
}
