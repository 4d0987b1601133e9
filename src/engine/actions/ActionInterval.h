#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action spread over its duration: each step adds the frame's time, and the action is done
// on the step that reaches its duration (frame times are sums of 1/60 s, so a 0.5 s action
// ends on the 30th frame, exactly at its end state).
class ActionInterval : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

  protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

    // From `from` to `to`; exactly `to` at the end.
    static float interpolate(float from, float to, float progress) {
        return progress >= 1 ? to : from + (to - from) * progress;
    }

  private:
    double elapsed_ = 0;
};

}  // namespace engine
