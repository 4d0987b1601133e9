#pragma once

#include "engine/core/Action.h"

namespace engine {

// An action that takes a known time. Besides stepping on its own, it can be driven by a
// sequence, spawn or repeat through update(progress).
class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return duration_; }
    // `progress`: 0 at the start, 1 at the end (the end state exactly).
    virtual void update(float progress) = 0;

  protected:
    explicit FiniteTimeAction(float duration) : duration_(duration > 0 ? duration : 0) {}

  private:
    float duration_;
};

}  // namespace engine
