#pragma once

#include "engine/nodes/ScrollView.h"

// A scroll view that can be frozen: while scrolling is off, new touches, moves and wheel turns
// are left alone (and pass to the listeners behind); a drag already under way still ends
// normally.
class DuvScrollView : public engine::ScrollView {
  public:
    static DuvScrollView* create(const engine::Size& viewSize, engine::Node* container = nullptr);

    void setScrollTouchEnabled(bool enabled) { scrollTouchEnabled_ = enabled; }
    bool isScrollTouchEnabled() const { return scrollTouchEnabled_; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onMouseScroll(float notches, const engine::Vec2& location, engine::Event* event) override;

  protected:
    DuvScrollView() = default;

  private:
    bool scrollTouchEnabled_ = true;
};
