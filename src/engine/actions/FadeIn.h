#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades the target to fully opaque.
class FadeIn : public FadeTo {
  public:
    static FadeIn* create(float duration) { return autoreleased(new FadeIn(duration)); }

  private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

}  // namespace engine
