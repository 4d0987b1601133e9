#pragma once

#include <string>

#include "engine/nodes/Layer.h"

// A gauge: a front picture over a background, shown up to a ratio of the view's width
// (direction 0) or height (direction 1).
class CommonGuageView : public engine::Layer {
  public:
    static constexpr int kBackgroundTag = 0;
    static constexpr int kClipTag = 1;
    static constexpr int kHorizontal = 0;
    static constexpr int kVertical = 1;

    ENGINE_CREATE_FUNC(CommonGuageView)

    // Both pictures fill the content size, which the caller sets first; half full to start.
    void initView(const std::string& background, const std::string& front);
    void setDirection(int direction) { direction_ = direction; }
    int getDirection() const { return direction_; }
    // Full from 1 up, empty from 0 down. Another direction than the two leaves the gauge be.
    void updateGuageView(float ratio);

  protected:
    CommonGuageView() = default;

  private:
    void showUpTo(float width, float height);

    int direction_ = kHorizontal;
};
