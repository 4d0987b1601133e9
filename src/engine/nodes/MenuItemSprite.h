#pragma once

#include "engine/nodes/MenuItem.h"

namespace engine {

// A button drawn by pictures: the normal one, the pressed one while pressed, and the disabled
// one while disabled (each falls back to the normal picture when not given). The pictures
// are children placed at the item's lower-left corner; the item takes the normal picture's
// content size.
class MenuItemSprite : public MenuItem {
  public:
    static MenuItemSprite* create(Node* normal, Node* pressed, const Callback& callback);
    static MenuItemSprite* create(Node* normal, Node* pressed, Node* disabled,
                                  const Callback& callback);

    bool initWithImages(Node* normal, Node* pressed, Node* disabled, const Callback& callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return pressed_; }
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

  protected:
    MenuItemSprite() = default;

  private:
    void replaceImage(Node*& slot, Node* image);
    void showImages();

    Node* normal_ = nullptr;
    Node* pressed_ = nullptr;
    Node* disabled_ = nullptr;
};

}  // namespace engine
