#pragma once

#include "engine/nodes/Layer.h"
#include "engine/nodes/ScrollViewDelegate.h"

namespace engine {

class Event;
class EventListenerMouse;
class EventListenerTouchOneByOne;
class Touch;

// A window of `viewSize` onto a larger container node that a finger drags along one axis (or
// both). The content offset is the container's position in the view: (0, 0) shows the
// container's bottom-left corner at the view's; the smallest offset, view size minus
// container size, shows its top-right. Dragging stays within those bounds and glides a little
// after release; offsets set by code are taken as they are. Only what lies inside the view is
// drawn. Touches pass on to the listeners behind it. The mouse wheel over the view moves it
// kPointsPerWheelNotch a notch, within the same bounds, and goes no further.
class ScrollView : public Layer {
  public:
    enum class Direction { Horizontal, Vertical, Both };
    static constexpr float kPointsPerWheelNotch = 60;

    static ScrollView* create(const Size& viewSize, Node* container = nullptr);

    bool initWithViewSize(const Size& viewSize, Node* container);

    void setViewSize(const Size& viewSize);
    const Size& getViewSize() const { return getContentSize(); }
    // Replaces the container (a plain node when given nothing), at offset (0, 0).
    void setContainer(Node* container);
    Node* getContainer() const { return container_; }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }

    // Animated: over 0.15 s.
    void setContentOffset(const Vec2& offset, bool animated = false);
    // Moves there evenly over `seconds`.
    void setContentOffsetInDuration(const Vec2& offset, float seconds);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return Vec2::zero(); }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // A finger is on the view and has moved it.
    bool isDragging() const { return dragging_; }

    // The touch listener's handlers; a subclass may refuse touches by overriding them.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // A wheel turned away from the user shows what is above (or, sideways, to the left).
    virtual void onMouseScroll(float notches, const Vec2& location, Event* event);

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

  protected:
    ScrollView() = default;

  private:
    void moveContainerTo(const Vec2& offset);
    Vec2 clampedOffset(const Vec2& offset) const;
    void stopMotion();
    void glide(float dt);

    Node* container_ = nullptr;
    Direction direction_ = Direction::Vertical;
    ScrollViewDelegate* delegate_ = nullptr;
    EventListenerTouchOneByOne* listener_ = nullptr;
    EventListenerMouse* wheelListener_ = nullptr;
    bool touchEnabled_ = true;
    int touchId_ = -1;
    bool dragging_ = false;
    Vec2 velocity_;
    // The running animation of setContentOffsetInDuration.
    Vec2 animationFrom_;
    Vec2 animationTo_;
    float animationSeconds_ = 0;
    float animationElapsed_ = 0;
};

}  // namespace engine
