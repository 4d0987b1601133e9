#pragma once

#include <string>

#include "engine/nodes/LayerColor.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

class HowtoDispLayerDelegate;

// A full-screen how-to picture. While shown it swallows every touch; lifting the finger tells
// the delegate which page was read.
class HowtoDispLayer : public engine::LayerColor {
  public:
    static constexpr int kPictureTag = 0;
    static constexpr int kDesktopHintTag = 1;
    static constexpr const char* kHintFont = "fonts/keifont.ttf";

    // A clear colour layer of the visible size.
    static HowtoDispLayer* create();
    // A page for a game scene of `sceneSize`, anchored by its bottom-left corner: the whole
    // 640 x 854 screen (screen kind 2), or a 768 x 1136 page centred on the taller screens.
    static HowtoDispLayer* createForGameScene(const engine::Size& sceneSize, int screenKind);
    // Page `howtoId` (`picture`) in the game scene `scene` at `tag` (also its z-order): the
    // page already there turns over, or a new one made for the scene appears. Played with
    // mouse and keyboard, the page also tells how they turn, throw and go back.
    static void showInGameScene(engine::Node* scene, int tag, int screenKind,
                                const std::string& picture, const std::string& howtoId,
                                HowtoDispLayerDelegate* delegate);
    // The page at `tag` goes away, if there is one.
    static void removeFromScene(engine::Node* scene, int tag);

    // The picture fills the layer's content size, which the caller sets first.
    void initView(const std::string& picture, const std::string& howtoId);
    void updateView(const std::string& picture, const std::string& howtoId);
    // The desktop controls written over the lower part of the page.
    void addDesktopHint();
    void appearAction();
    void disappearAction();

    virtual HowtoDispLayerDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(HowtoDispLayerDelegate* delegate) { delegate_ = delegate; }

    const std::string& getHowtoId() const { return howtoId_; }

  protected:
    HowtoDispLayer() = default;

  private:
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    HowtoDispLayerDelegate* delegate_ = nullptr;
    std::string howtoId_;
};
