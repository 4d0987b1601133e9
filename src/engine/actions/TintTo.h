/*
 * Holds the two ends of a colour change: the end colour is fixed at creation, the start colour is
 * read from the target when the action starts.
 */
#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Color3B.h"

namespace engine {

// Changes the target's colour from its own to another.
class TintTo : public ActionInterval {
  public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
        return create(duration, Color3B(red, green, blue));
    }

    void startWithTarget(Node* target) override;
    void update(float progress) override;

  private:
    TintTo(float duration, const Color3B& color) : ActionInterval(duration), end_(color) {}

    // White until startWithTarget fills it in, and read afresh on each start.
    Color3B start_;
    Color3B end_;
};

}  // namespace engine
