#pragma once

namespace engine {

class Node;

// What a listener learns besides the touch or key: the node it is bound to, and a way to keep
// the event from the listeners after it.
class Event {
  public:
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* target) { currentTarget_ = target; }
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

  private:
    Node* currentTarget_ = nullptr;
    bool stopped_ = false;
};

}  // namespace engine
