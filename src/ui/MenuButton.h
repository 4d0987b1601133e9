#pragma once

#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"

namespace engine {
class MenuItemSprite;
}

// A picture button: a menu of one item whose pressed look is the same picture greyed. The
// menu takes the button's size, so scenes place it like any other node of that size.
class MenuButton : public engine::Menu {
  public:
    static MenuButton* createMenuButton(const std::string& image,
                                        const engine::MenuItem::Callback& callback,
                                        const engine::Size& size);
    // The button item alone: the picture drawn at `size`, greyed while pressed, anchored at its
    // bottom-left corner (dialogs put several such items into one menu).
    static engine::MenuItemSprite* createButtonItem(const std::string& image,
                                                    const engine::MenuItem::Callback& callback,
                                                    const engine::Size& size);
    // A menu of the given items; the first is the one the button stands for.
    static MenuButton* createWithArray(const std::vector<engine::MenuItem*>& items);

    // Anchors the menu and its item alike (the item then stands around the menu's position).
    void setButtonAnchorPoint(const engine::Vec2& anchor);
    engine::MenuItem* getButtonItem() const { return item_; }

  protected:
    MenuButton() = default;

  private:
    engine::MenuItem* item_ = nullptr;
};
