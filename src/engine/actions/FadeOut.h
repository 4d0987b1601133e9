#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades the target to fully clear.
class FadeOut : public FadeTo {
  public:
    static FadeOut* create(float duration) { return autoreleased(new FadeOut(duration)); }

  private:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

}  // namespace engine
