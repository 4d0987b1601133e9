#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Does nothing for a while; with a callback after it in a sequence, a timer.
class DelayTime : public ActionInterval {
  public:
    static DelayTime* create(float duration) { return autoreleased(new DelayTime(duration)); }
    void update(float) override {}

  private:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

}  // namespace engine
