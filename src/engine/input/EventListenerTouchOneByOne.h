#pragma once

#include <functional>
#include <vector>

#include "engine/input/Event.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"

namespace engine {

// Receives single touches. onTouchBegan decides whether the listener claims the touch; only a
// claimer gets its moves, end and cancellation. A swallowing claimer hides the touch from the
// listeners behind it.
class EventListenerTouchOneByOne : public EventListener {
  public:
    static EventListenerTouchOneByOne* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }

    bool hasClaimed(int touchId) const;
    void claim(int touchId);
    void unclaim(int touchId);

  private:
    EventListenerTouchOneByOne() : EventListener(Kind::Touch) {}

    bool swallowTouches_ = false;
    std::vector<int> claimedTouchIds_;
};

}  // namespace engine
