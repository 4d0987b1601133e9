#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something that receives input from the event dispatcher. It is bound either to a node (and
// then ordered by where the node is drawn, the front-most first) or to a fixed priority.
class EventListener : public Ref {
  public:
    enum class Kind { Touch, Keyboard, Mouse };

    Kind getKind() const { return kind_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Maintained by the dispatcher.
    Node* getAssociatedNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }
    bool isPaused() const { return paused_; }
    bool isRegistered() const { return registered_; }

  protected:
    explicit EventListener(Kind kind) : kind_(kind) {}

  private:
    friend class EventDispatcher;

    Kind kind_;
    bool enabled_ = true;
    bool paused_ = false;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
};

}  // namespace engine
