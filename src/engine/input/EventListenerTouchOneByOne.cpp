/*
 * Creates autoreleased touch listeners and keeps, for each, the ids of the touches it has claimed,
 * in a plain vector searched from the front.
 */
#include "engine/input/EventListenerTouchOneByOne.h"

#include <algorithm>

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

bool EventListenerTouchOneByOne::hasClaimed(int touchId) const {
    return std::find(claimedTouchIds_.begin(), claimedTouchIds_.end(), touchId) !=
           claimedTouchIds_.end();
}

void EventListenerTouchOneByOne::claim(int touchId) {
    // Stores an id once, however often it is claimed.
    if (!hasClaimed(touchId)) claimedTouchIds_.push_back(touchId);
}

void EventListenerTouchOneByOne::unclaim(int touchId) {
    std::erase(claimedTouchIds_, touchId);
}

}  // namespace engine
