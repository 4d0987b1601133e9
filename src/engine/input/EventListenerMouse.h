#pragma once

#include <functional>

#include "engine/base/Vec2.h"
#include "engine/input/Event.h"
#include "engine/input/EventListener.h"

namespace engine {

// Receives turns of a mouse wheel (a phone has none; the desktop window feeds them). Every
// enabled listener hears a turn unless one before it stops the event's propagation.
class EventListenerMouse : public EventListener {
  public:
    static EventListenerMouse* create();

    // `point`: where the pointer is, in world design points; `notches`: how far the wheel
    // turned, positive away from the user.
    std::function<void(const Vec2& point, float notches, Event*)> onMouseScroll;

  private:
    EventListenerMouse() : EventListener(Kind::Mouse) {}
};

}  // namespace engine
