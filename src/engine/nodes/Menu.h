#pragma once

#include <vector>

#include "engine/nodes/Layer.h"

namespace engine {

class Event;
class MenuItem;
class Touch;

// Holds menu items and turns touches into their presses: a touch that begins on an item
// highlights it (and is kept from the listeners behind), moving off and on again follows the
// finger, and lifting the finger over the highlighted item activates it. A new menu stands at
// (0, 0) with the visible size; items are placed in its space.
class Menu : public Layer {
  public:
    ENGINE_CREATE_FUNC(Menu)
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);

    ~Menu() override;

    bool init() override;
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

  protected:
    Menu() = default;

  private:
    MenuItem* itemAt(const Vec2& worldPoint);
    // Highlights `item` (nothing: none), keeping it alive while the finger is on it even if
    // it leaves the menu meanwhile.
    void select(MenuItem* item);
    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchMoved(Touch* touch, Event* event);
    void onTouchEnded(Touch* touch, Event* event);
    void onTouchCancelled(Touch* touch, Event* event);

    bool enabled_ = true;
    MenuItem* selectedItem_ = nullptr;
    int touchId_ = -1;
};

}  // namespace engine
