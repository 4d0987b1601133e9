#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

// Moves the target from where it is to a position.
class MoveTo : public ActionInterval {
  public:
    static MoveTo* create(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

  private:
    MoveTo(float duration, const Vec2& position) : ActionInterval(duration), end_(position) {}

    Vec2 start_;
    Vec2 end_;
};

}  // namespace engine
