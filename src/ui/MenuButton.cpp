/*
 * Builds picture buttons as menus around one or more items. createMenuButton makes the item, wraps
 * it through createWithArray and gives the menu the item's size; the menu remembers its first item
 * so that both can be anchored together.
 */
#include "ui/MenuButton.h"

#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/Sprite.h"
#include "ui/StretchedSprite.h"

MenuButton* MenuButton::createWithArray(const std::vector<engine::MenuItem*>& items) {
    auto* menu = new MenuButton();
    if (!menu->init()) {
        delete menu;
        return nullptr;
    }
    for (engine::MenuItem* item : items) {
        // Null entries are skipped, but item_ below takes the first entry as it is, so it can be
        // null and its users have to check.
        if (item != nullptr) menu->addChild(item);
    }
    if (!items.empty()) menu->item_ = items.front();
    return engine::autoreleased(menu);
}

engine::MenuItemSprite* MenuButton::createButtonItem(const std::string& image,
                                                     const engine::MenuItem::Callback& callback,
                                                     const engine::Size& size) {
    engine::Sprite* normal = StretchedSprite::create(image, size);
    // A second sprite of the same picture, since the tint belongs to a sprite; 180 of 255 darkens
    // it to about 71 percent.
    engine::Sprite* pressed = StretchedSprite::create(image, size);
    pressed->setColor(engine::Color3B(180, 180, 180));
    auto* item = engine::MenuItemSprite::create(normal, pressed, callback);
    item->setContentSize(size);
    item->setAnchorPoint({0, 0});
    return item;
}

MenuButton* MenuButton::createMenuButton(const std::string& image,
                                         const engine::MenuItem::Callback& callback,
                                         const engine::Size& size) {
    MenuButton* menu = createWithArray({createButtonItem(image, callback, size)});
    if (menu != nullptr) menu->setContentSize(size);
    return menu;
}

void MenuButton::setButtonAnchorPoint(const engine::Vec2& anchor) {
    setAnchorPoint(anchor);
    if (item_ != nullptr) item_->setAnchorPoint(anchor);
}
