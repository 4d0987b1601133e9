#pragma once

#include "engine/core/Director.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"

// Hands a screen's input to its own handlers: one finger at a time, swallowed (nothing behind
// the screen hears it), and the device keys. Both listeners are bound to the screen's place
// in the scene graph, so its dialogs and buttons in front of it hear touches first.
// `Screen` offers onTouchBegan, onTouchMoved, onTouchEnded and onKeyReleased.
class SceneInputListeners {
  public:
    template <class Screen>
    static void attach(Screen* screen) {
        engine::EventDispatcher& dispatcher = engine::Director::getInstance().getEventDispatcher();
        auto* touches = engine::EventListenerTouchOneByOne::create();
        touches->setSwallowTouches(true);
        touches->onTouchBegan = [screen](engine::Touch* t, engine::Event* e) {
            return screen->onTouchBegan(t, e);
        };
        touches->onTouchMoved = [screen](engine::Touch* t, engine::Event* e) {
            screen->onTouchMoved(t, e);
        };
        touches->onTouchEnded = [screen](engine::Touch* t, engine::Event* e) {
            screen->onTouchEnded(t, e);
        };
        dispatcher.addEventListenerWithSceneGraphPriority(touches, screen);

        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyReleased = [screen](engine::KeyCode code, engine::Event* e) {
            screen->onKeyReleased(code, e);
        };
        dispatcher.addEventListenerWithSceneGraphPriority(keys, screen);
    }
};
