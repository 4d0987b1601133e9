#pragma once

#include "engine/core/Director.h"
#include "engine/input/EventListenerTouchOneByOne.h"

// Lets a shown dialog claim every touch: one finger at a time, swallowed, bound to the
// dialog's place in the scene graph so that it hears touches before the screen behind it.
// Removing the dialog's listeners (`removeEventListenersForTarget`) lets touches through again.
// `Dialog` offers onTouchBegan and onTouchEnded.
class DialogTouchListener {
  public:
    template <class Dialog>
    static void attach(Dialog* dialog) {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [dialog](engine::Touch* t, engine::Event* e) {
            return dialog->onTouchBegan(t, e);
        };
        listener->onTouchEnded = [dialog](engine::Touch* t, engine::Event* e) {
            dialog->onTouchEnded(t, e);
        };
        engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
            listener, dialog);
    }
};
