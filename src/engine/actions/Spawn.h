#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

// Runs actions side by side; it lasts as long as the longest of them.
class Spawn : public ActionInterval {
  public:
    // Null entries are skipped.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

  private:
    Spawn(std::vector<FiniteTimeAction*> actions, float duration);

    std::vector<FiniteTimeAction*> actions_;
    std::vector<bool> finished_;
};

}  // namespace engine
