#pragma once

#include "engine/base/Color4F.h"
#include "engine/nodes/Layer.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine
struct GamePrizeData;
class FieldPrizeGetViewDelegate;

// The announcement of a won prize over the dimmed field: the prize panel slides in from the
// right and flashes, with the coins and stamina it pays. A tap anywhere tells the delegate.
class FieldPrizeGetView : public engine::Layer {
  public:
    static constexpr int kDimTag = 0;
    static constexpr int kPanelTag = 2;
    static constexpr int kFlashTag = 3;
    static constexpr int kCaptionTag = 4;
    static constexpr int kCoinLabelTag = 5;
    static constexpr int kStaminaLabelTag = 6;
    static constexpr float kPanelWidth = 620;
    static constexpr float kPanelHeight = 220;

    ENGINE_CREATE_FUNC(FieldPrizeGetView)

    // The caller sets the content size and position first; the view starts hidden.
    void initView(const GamePrizeData* prize);
    void setDelegate(FieldPrizeGetViewDelegate* delegate) { delegate_ = delegate; }
    FieldPrizeGetViewDelegate* getDelegate() const { return delegate_; }

    void appearAction();
    void moveAction();
    void afterMoveAction();
    void afterAction();
    void disappearAction();
    // One field control step of the panel.
    void action();

    void setDisableLayer() { setDisableLayer(engine::Color4F(0, 0, 0, 0.8f)); }
    void setDisableLayer(const engine::Color4F& colour);
    void registEventListener();

    engine::Vec2 getPanelPosition() const {
        return {static_cast<float>(panelX_), static_cast<float>(panelY_)};
    }

  protected:
    FieldPrizeGetView() = default;

  private:
    FieldPrizeGetViewDelegate* delegate_ = nullptr;
    int panelX_ = 0;
    int panelY_ = 0;
};
