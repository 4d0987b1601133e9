/*
 * Switches the target's visibility off in the single update that an instant action's step makes;
 * progress is ignored, and without a target nothing happens.
 */
#pragma once

#include "engine/actions/ActionInstant.h"
#include "engine/core/Node.h"

namespace engine {

// Makes the target invisible.
class Hide : public ActionInstant {
  public:
    static Hide* create() { return autoreleased(new Hide()); }
    void update(float) override {
        if (Node* target = getTarget()) target->setVisible(false);
    }

  private:
    Hide() = default;
};

}  // namespace engine
