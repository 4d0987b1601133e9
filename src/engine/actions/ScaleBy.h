/*
 * Scales a target relative to its size at the start, leaving the change over time to ScaleTo.
 */
#pragma once

#include "engine/actions/ScaleTo.h"

namespace engine {

// Multiplies the target's scale by factors.
class ScaleBy : public ScaleTo {
  public:
    static ScaleBy* create(float duration, float factor) {
        return create(duration, factor, factor);
    }
    static ScaleBy* create(float duration, float factorX, float factorY);

    void startWithTarget(Node* target) override;

  private:
    // The end scale given to ScaleTo here is provisional; startWithTarget replaces it.
    ScaleBy(float duration, float factorX, float factorY)
        : ScaleTo(duration, factorX, factorY), factorX_(factorX), factorY_(factorY) {}

    // Kept apart from the end scale, so each new start multiplies the scale of that moment.
    float factorX_;
    float factorY_;
};

}  // namespace engine
