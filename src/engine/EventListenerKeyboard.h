#pragma once

#include <functional>

#include "engine/Event.h"
#include "engine/EventListener.h"
#include "engine/KeyCode.h"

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
