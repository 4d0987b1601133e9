#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Turns the target by an angle in degrees, clockwise when positive.
class RotateBy : public ActionInterval {
  public:
    static RotateBy* create(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

  protected:
    RotateBy(float duration, float degrees) : ActionInterval(duration), delta_(degrees) {}
    // RotateTo chooses its turn here, once it knows where the target stands.
    void setDelta(float degrees) { delta_ = degrees; }
    float getStartAngle() const { return start_; }

  private:
    float delta_;
    float start_ = 0;
};

}  // namespace engine
