#pragma once

#include <string>

namespace engine {
class Node;
}

// Starts story events on the field scene, which holds the event player and the waiting
// overlay at fixed tags. The field keeps its own "an event is playing" state around it.
class FieldEventStarter {
  public:
    static constexpr int kPlayerTag = 18;
    static constexpr int kWaitingTag = 20;

    // False, with nothing changed, when the event is not available to the player. Otherwise
    // the event counts as seen from now on and is loaded; it starts at once, or after `delay`
    // seconds behind the waiting overlay, which keeps the field from being tapped meanwhile.
    static bool showEvent(engine::Node* field, const std::string& eventId, float delay);
    // Lifts the waiting overlay and starts the loaded event.
    static void startEvent(engine::Node* field);
};
