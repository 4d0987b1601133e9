#pragma once

#include <string>

#include "engine/base/Color4B.h"
#include "engine/base/Color4F.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/nodes/Layer.h"

namespace engine {
class Event;
class Label;
class Menu;
class MenuItemSprite;
class Touch;
}  // namespace engine

class ModalLayerDelegate;

// A message box: a framed panel in the middle of the screen over a dimmed backdrop, with text
// lines, pictures and up to two buttons. While shown it swallows every touch, so only its
// buttons can be pressed; the pressed button goes to the delegate. Scenes build a dialog once,
// hidden, and refill and show it as often as they need.
class ModalLayer : public engine::Layer {
  public:
    enum BtnIndex { kOK = 0, kCancel = 1 };

    // Children, each added with its number as z-order and tag.
    static constexpr int kDisableLayerTag = 900;
    static constexpr int kFrameTag = 902;
    static constexpr int kImageTag = 1000;
    static constexpr int kTextLineTag = 1100;
    static constexpr int kMenuTag = 1300;

    static constexpr const char* kDefaultFont = "fonts/keifont.ttf";

    ENGINE_CREATE_FUNC(ModalLayer)

    // The panel of `panelSize` centred in the visible area, framed by `framePicture` (none
    // when empty); the dialog starts hidden.
    bool initView(const std::string& framePicture, const engine::Size& panelSize);
    // The backdrop that dims the whole window behind the panel (black at 0.8 by default).
    void setDisableLayer();
    void setDisableLayer(const engine::Color4F& colour);

    // Positions are relative to the panel's bottom-left corner. A text line hangs from its
    // top-left corner and wraps at `width`; the line is returned for callers that reveal it
    // later.
    virtual engine::Label* addTextLine(const std::string& text, const engine::Color4B& colour,
                                       const engine::Vec2& position, float fontSize, float width);
    // A picture drawn at `size`, hanging from its top-left corner.
    void addImageSprite(const std::string& picture, const engine::Size& size,
                        const engine::Vec2& position);
    void removeAllTextLine();
    // Every picture but the frame.
    void removeAllInnerImages();

    // A button drawn at `size` with its bottom-left corner at `position`.
    void addOKButton(const std::string& picture, const engine::Size& size,
                     const engine::Vec2& position);
    void addCancelButton(const std::string& picture, const engine::Size& size,
                         const engine::Vec2& position);
    // Asks the delegate and closes the dialog when it agrees.
    virtual void menuCloseCallback(engine::Ref* sender, int button);

    // Shows the dialog and starts swallowing touches; with `shake` the panel shakes sideways
    // for 0.5 s and ends exactly where it stood.
    void appearAction(bool shake);
    // Hides the dialog and stops swallowing; it stays in its scene, ready to be shown again.
    void disappearAction();

    virtual const std::string& getInnerTextFont() const { return innerTextFont_; }
    virtual void setInnerTextFont(const std::string& font) { innerTextFont_ = font; }
    virtual ModalLayerDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(ModalLayerDelegate* delegate) { delegate_ = delegate; }

    // Every touch that begins while the dialog is shown is claimed, so nothing under it hears.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    engine::Vec2 getPanelOrigin() const { return {panelOriginX_, panelOriginY_}; }
    engine::MenuItemSprite* getOKButton() const { return okButton_; }
    engine::MenuItemSprite* getCancelButton() const { return cancelButton_; }

  protected:
    ModalLayer() = default;

  private:
    engine::MenuItemSprite* addButton(const std::string& picture, const engine::Size& size,
                                      const engine::Vec2& position, int button);

    float panelOriginX_ = 0;
    float panelOriginY_ = 0;
    engine::MenuItemSprite* okButton_ = nullptr;
    engine::MenuItemSprite* cancelButton_ = nullptr;
    std::string innerTextFont_;
    ModalLayerDelegate* delegate_ = nullptr;
};
