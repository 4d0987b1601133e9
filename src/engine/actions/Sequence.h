#pragma once

#include <cstddef>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

// Runs actions one after another; each starts on the frame the one before it ends, with the
// time left over from that frame, so the whole takes exactly the sum of their durations.
// Instant actions (callbacks, show, hide) happen at their moment in the line.
class Sequence : public ActionInterval {
  public:
    // Null entries are skipped: Sequence::create({MoveBy::create(...), CallFunc::create(...)}).
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

  private:
    Sequence(std::vector<FiniteTimeAction*> actions, float duration);

    std::vector<FiniteTimeAction*> actions_;
    // How many actions have been started and how many have ended.
    size_t started_ = 0;
    size_t finished_ = 0;
};

}  // namespace engine
