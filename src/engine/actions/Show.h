/*
 * Makes the target visible on update, whatever progress it is given, and does nothing while there
 * is no target.
 */
#pragma once

#include "engine/actions/ActionInstant.h"
#include "engine/core/Node.h"

namespace engine {

// Makes the target visible.
class Show : public ActionInstant {
  public:
    static Show* create() { return autoreleased(new Show()); }
    void update(float) override {
        if (Node* target = getTarget()) target->setVisible(true);
    }

  private:
    Show() = default;
};

}  // namespace engine
