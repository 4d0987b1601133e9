#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

// Changes the target's opacity from its own to another (0 clear, 255 opaque).
class FadeTo : public ActionInterval {
  public:
    static FadeTo* create(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

  protected:
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}

  private:
    uint8_t start_ = 255;
    uint8_t end_;
};

}  // namespace engine
