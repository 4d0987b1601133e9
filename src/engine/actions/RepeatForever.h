#pragma once

#include "engine/core/Action.h"

namespace engine {

class FiniteTimeAction;

// Runs an action again and again until stopped; each round starts with the time left over from
// the one before, so rounds do not drift.
class RepeatForever : public Action {
  public:
    static RepeatForever* create(FiniteTimeAction* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

  private:
    explicit RepeatForever(FiniteTimeAction* action);

    FiniteTimeAction* action_;
    double elapsed_ = 0;
};

}  // namespace engine
