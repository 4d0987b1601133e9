#pragma once

#include "engine/actions/RotateBy.h"

namespace engine {

// Turns the target to an angle in degrees (clockwise), the short way round.
class RotateTo : public RotateBy {
  public:
    static RotateTo* create(float duration, float degrees);

    void startWithTarget(Node* target) override;
    // Ends on the angle asked for, not on an equal one a turn away.
    void update(float progress) override;

  private:
    RotateTo(float duration, float degrees) : RotateBy(duration, 0), end_(degrees) {}

    float end_;
};

}  // namespace engine
