#pragma once

#include <functional>

#include "engine/core/Node.h"

namespace engine {

// A button of a Menu: highlighted while a finger presses it, activated when the finger is
// lifted over it.
class MenuItem : public Node {
  public:
    using Callback = std::function<void(Ref* sender)>;

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // Calls the callback with this item as sender, when enabled.
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

  protected:
    MenuItem();

  private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

}  // namespace engine
