#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

// Moves the target by an offset. Moves made by others meanwhile (another MoveBy, say) add up
// rather than being undone.
class MoveBy : public ActionInterval {
  public:
    static MoveBy* create(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

  private:
    MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), delta_(delta) {}

    Vec2 delta_;
    Vec2 start_;
    Vec2 previous_;
};

}  // namespace engine
