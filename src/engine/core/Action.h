#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something a node does over time. The action manager starts it on its target, steps it every
// frame while the target is not paused, and stops and drops it once it is done.
class Action : public Ref {
  public:
    static constexpr int INVALID_TAG = -1;

    virtual void startWithTarget(Node* target) { target_ = target; }
    virtual void stop() { target_ = nullptr; }
    virtual bool isDone() const { return true; }
    // `dt`: seconds since the last step.
    virtual void step(float dt) = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  protected:
    Action() = default;

  private:
    Node* target_ = nullptr;
    int tag_ = INVALID_TAG;
};

}  // namespace engine
