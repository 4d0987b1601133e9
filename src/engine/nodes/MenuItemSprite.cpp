/*
 * Keeps up to three picture children and shows one of them according to the enabled and selected
 * flags of the base class. Changing a flag or a picture ends in showImages, which works out
 * visibility afresh from the current state, so the setters may come in any order.
 */
#include "engine/nodes/MenuItemSprite.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* pressed, const Callback& callback) {
    return create(normal, pressed, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* pressed, Node* disabled,
                                       const Callback& callback) {
    auto* item = new MenuItemSprite();
    return autoreleaseIfInitialised(item,
                                    item->initWithImages(normal, pressed, disabled, callback));
}

bool MenuItemSprite::initWithImages(Node* normal, Node* pressed, Node* disabled,
                                    const Callback& callback) {
    if (!MenuItem::init() || normal == nullptr) return false;
    setCallback(callback);
    setNormalImage(normal);
    setSelectedImage(pressed);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    // Without this, setting the current picture again would remove the node and then go on using
    // it.
    if (image == slot) return;
    if (slot != nullptr) removeChild(slot);
    slot = image;
    if (image != nullptr) {
        image->setAnchorPoint({0, 0});
        image->setPosition({0, 0});
        addChild(image);
    }
    showImages();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    // A null picture leaves the previous content size in place.
    if (normal_ != nullptr) setContentSize(normal_->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(pressed_, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image);
}

void MenuItemSprite::showImages() {
    Node* shown = normal_;
    // The two tests exclude each other: an item disabled while pressed shows its disabled picture,
    // or the normal one when it has none.
    if (!isEnabled() && disabled_ != nullptr) shown = disabled_;
    if (isEnabled() && isSelected() && pressed_ != nullptr) shown = pressed_;
    for (Node* image : {normal_, pressed_, disabled_}) {
        if (image != nullptr) image->setVisible(image == shown);
    }
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showImages();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showImages();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showImages();
}

}  // namespace engine
