/*
 * Slides a container node behind a clipping window. Scrolling by finger, wheel, glide or code ends
 * in moveContainerTo, which places the container and then tells the delegate. Finger, wheel and
 * glide pass their target through clampedOffset first. Animation and glide are two keyed
 * schedules, and a new touch or offset cancels both through stopMotion before taking over.
 * touchId_ names the one finger being followed, -1 for none, and also holds off the wheel.
 */
#include "engine/nodes/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/input/EventListenerMouse.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/nodes/NodeHitTest.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

constexpr const char* kAnimateKey = "ScrollView.animate";
constexpr const char* kGlideKey = "ScrollView.glide";
constexpr float kAnimatedOffsetSeconds = 0.15f;
// A released drag keeps this share of its speed each frame, until it is slower than
// kGlideStopSpeed points a frame.
constexpr float kGlideDamping = 0.9f;
// A release at 10 points a frame drops below this on the 29th frame, as 10 × 0.9^29 is about 0.47.
constexpr float kGlideStopSpeed = 0.5f;

}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new ScrollView();
    return autoreleaseIfInitialised(view, view->initWithViewSize(viewSize, container));
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    setContentSize(viewSize);
    // Done before the listeners exist: container_ is set from here on, and the offset methods use
    // it without a null check.
    setContainer(container);
    listener_ = EventListenerTouchOneByOne::create();
    listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    EventDispatcher& dispatcher = Director::getInstance().getEventDispatcher();
    dispatcher.addEventListenerWithSceneGraphPriority(listener_, this);
    wheelListener_ = EventListenerMouse::create();
    wheelListener_->onMouseScroll = [this](float notches, const Vec2& location, Event* e) {
        onMouseScroll(notches, location, e);
    };
    dispatcher.addEventListenerWithSceneGraphPriority(wheelListener_, this);
    return true;
}

void ScrollView::setViewSize(const Size& viewSize) {
    setContentSize(viewSize);
}

void ScrollView::setContainer(Node* container) {
    if (container == nullptr) container = Node::create();
    if (container_ != nullptr) removeChild(container_);
    container_ = container;
    container_->setAnchorPoint({0, 0});
    // Set directly rather than through moveContainerTo, so the delegate hears nothing of this
    // reset.
    container_->setPosition({0, 0});
    addChild(container_);
}

Vec2 ScrollView::getContentOffset() const {
    return container_->getPosition();
}

Vec2 ScrollView::minContainerOffset() const {
    const Size& view = getViewSize();
    const Size& content = container_->getContentSize();
    // The scale counts: a 300-wide view on a 500-wide container gives -200 at scale 1 and -700 at
    // scale 2. A 200-wide container gives +100, above the maximum of 0.
    return {view.width - content.width * container_->getScaleX(),
            view.height - content.height * container_->getScaleY()};
}

Vec2 ScrollView::clampedOffset(const Vec2& offset) const {
    Vec2 low = minContainerOffset();
    Vec2 high = maxContainerOffset();
    // A container smaller than the view may move between its two edge positions.
    auto clampAxis = [](float v, float a, float b) {
        // std::clamp needs its bounds in order, and a container smaller than the view has them
        // reversed (low 100, high 0), so they are sorted for each axis.
        return std::clamp(v, std::min(a, b), std::max(a, b));
    };
    return {clampAxis(offset.x, low.x, high.x), clampAxis(offset.y, low.y, high.y)};
}

void ScrollView::moveContainerTo(const Vec2& offset) {
    container_->setPosition(offset);
    // Told after the move, so getContentOffset already returns the new place. The call comes even
    // when the offset did not change.
    if (delegate_ != nullptr) delegate_->scrollViewDidScroll(this);
}

void ScrollView::stopMotion() {
    unschedule(kAnimateKey);
    unschedule(kGlideKey);
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimatedOffsetSeconds);
        return;
    }
    stopMotion();
    moveContainerTo(offset);
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds) {
    // Stopping first lets a new animation start from wherever the old one or a glide had brought
    // the container.
    stopMotion();
    // Zero seconds must not reach the division by animationSeconds_ below, so such a move happens
    // at once.
    if (seconds <= 0) {
        moveContainerTo(offset);
        return;
    }
    animationFrom_ = getContentOffset();
    animationTo_ = offset;
    animationSeconds_ = seconds;
    animationElapsed_ = 0;
    schedule(
        [this](float dt) {
            animationElapsed_ += dt;
            // The cap makes a late frame land on the target, not past it: 0.05 s into 0.15 s gives
            // a third of the way, and 0.16 s gives 1.
            float t = std::min(animationElapsed_ / animationSeconds_, 1.0f);
            moveContainerTo(animationFrom_ + (animationTo_ - animationFrom_) * t);
            if (t >= 1) unschedule(kAnimateKey);
        },
        0, kAnimateKey);
}

void ScrollView::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    listener_->setEnabled(enabled);
    wheelListener_->setEnabled(enabled);
    // Forgetting the finger makes its later moves and its end fail the id check. A glide or
    // animation already under way carries on.
    if (!enabled) {
        touchId_ = -1;
        dragging_ = false;
    }
}

void ScrollView::onMouseScroll(float notches, const Vec2& location, Event* event) {
    // The wheel is ignored while a finger holds the view, so the two never move the container at
    // once.
    if (!touchEnabled_ || touchId_ >= 0 || !NodeHitTest::isShown(this)) return;
    if (!NodeHitTest::contains(this, Rect(Vec2::zero(), getViewSize()), location)) return;
    const float step = notches * kPointsPerWheelNotch;
    Vec2 offset = getContentOffset();
    // The signs differ because a lower y offset brings up what is above, while a higher x offset
    // brings in what is to the left. One notch away from the user takes y from -100 to -160. With
    // Direction::Both the wheel moves both axes.
    if (direction_ != Direction::Horizontal) offset.y -= step;
    if (direction_ != Direction::Vertical) offset.x += step;
    // The unanimated path also ends a running glide or animation, which would otherwise pull the
    // container on from here.
    setContentOffset(clampedOffset(offset));
    // Reached even when the clamp left the offset as it was, so a wheel turned at the edge does
    // not move something behind the view.
    event->stopPropagation();
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    if (!touchEnabled_ || touchId_ >= 0 || !NodeHitTest::isShown(this)) return false;
    if (!NodeHitTest::contains(this, Rect(Vec2::zero(), getViewSize()), touch->getLocation())) {
        return false;
    }
    // A finger put down catches a moving container and holds it where it is.
    stopMotion();
    touchId_ = touch->getId();
    dragging_ = false;
    // Without this reset, a tap with no movement would glide off at the speed of the previous
    // drag.
    velocity_ = Vec2::zero();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (touch->getId() != touchId_) return;
    Vec2 delta = touch->getDelta();
    if (direction_ == Direction::Horizontal) delta.y = 0;
    if (direction_ == Direction::Vertical) delta.x = 0;
    // Movement purely along the locked axis ends here: it neither counts as dragging nor wipes the
    // last speed.
    if (delta == Vec2::zero()) return;
    dragging_ = true;
    // The speed is the finger's last step before clamping, and the glide takes it as points per
    // frame.
    velocity_ = delta;
    moveContainerTo(clampedOffset(getContentOffset() + delta));
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
    if (touch->getId() != touchId_) return;
    touchId_ = -1;
    dragging_ = false;
    // Only a real release glides; a cancelled touch leaves the container where it stands.
    if (velocity_.length() > kGlideStopSpeed) {
        schedule([this](float dt) { glide(dt); }, 0, kGlideKey);
    }
}

void ScrollView::onTouchCancelled(Touch* touch, Event*) {
    if (touch->getId() != touchId_) return;
    touchId_ = -1;
    dragging_ = false;
}

void ScrollView::glide(float) {
    // Damping comes before the step, so a release at 10 moves 9 points, then 8.1, and so on.
    velocity_ = velocity_ * kGlideDamping;
    Vec2 target = clampedOffset(getContentOffset() + velocity_);
    // Compared before the move: if the clamp gives back the current offset, the container is at
    // its edge and more frames would change nothing.
    bool stuck = target == getContentOffset();
    moveContainerTo(target);
    if (stuck || velocity_.length() < kGlideStopSpeed) unschedule(kGlideKey);
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    AffineTransform nodeToWorld = parentToWorld.concat(getNodeToParentTransform());
    // The clip needs this node's own transform, whereas Layer::visit is handed the parent's. The
    // push must be matched by the pop below, or the clip would stay on for nodes drawn later.
    renderer.pushClipRect(nodeToWorld.applyToRect(Rect(Vec2::zero(), getViewSize())));
    Layer::visit(renderer, parentToWorld);
    renderer.popClipRect();
}

}  // namespace engine
