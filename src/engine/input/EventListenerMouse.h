#pragma once

#include <functional>

#include "engine/base/Vec2.h"
#include "engine/input/Event.h"
#include "engine/input/EventListener.h"

namespace engine {

// Receives the mouse wheel where the desktop has one. Every enabled listener hears a turn
// unless one before it stops the event's propagation.
class EventListenerMouse : public EventListener {
  public:
    static EventListenerMouse* create();

    // `notches`: positive when the wheel turns away from the user (to see what is above);
    // `location`: where the pointer is, in world design points.
    std::function<void(float notches, const Vec2& location, Event*)> onMouseScroll;

  private:
    EventListenerMouse() : EventListener(Kind::Mouse) {}
};

}  // namespace engine
