#pragma once

#include <functional>

#include "engine/input/Event.h"
#include "engine/input/EventListener.h"
#include "engine/input/KeyCode.h"

namespace engine {

// Receives device key presses; every enabled listener hears a key unless one before it stops
// the event's propagation.
class EventListenerKeyboard : public EventListener {
  public:
    static EventListenerKeyboard* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

  private:
    EventListenerKeyboard() : EventListener(Kind::Keyboard) {}
};

}  // namespace engine
