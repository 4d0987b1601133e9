/*
 * Implements the scene graph's node: a tree whose parents retain their children, with transforms,
 * opacity and colour worked out from parent to child. Adding a child to a running node sends it
 * the enter calls at once, and detaching it from one sends the exit calls. Those calls walk the
 * subtree and also resume or pause each node's callbacks, actions and listeners, which the
 * Director's scheduler, action manager and event dispatcher hold. Drawing goes through visit,
 * which sorts the children only when an add or reorder has marked them dirty.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Action.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace engine {

namespace {

// Children added later draw above earlier ones of the same z-order.
uint64_t nextOrderOfArrival() {
    // One counter serves all nodes and the first number given is 1, so 0 means the node was never
    // added or reordered.
    static uint64_t counter = 0;
    return ++counter;
}

uint8_t multiplyChannel(uint8_t a, uint8_t b) {
    // The product is computed as int, so 255 * 255 does not overflow, and the division rounds
    // down: 200 * 128 / 255 gives 100. A channel of 255 leaves the other unchanged.
    return static_cast<uint8_t>(a * b / 255);
}

}  // namespace

// Scheduler entries hold a plain pointer to their target, so they must be flagged before the node
// goes away. A child that someone else still retains lives on as a root, which is why its parent
// pointer is cleared before the release.
Node::~Node() {
    Director& director = Director::getInstance();
    director.getScheduler().unscheduleAllForTarget(this);
    director.getEventDispatcher().removeEventListenersForTarget(this);
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::addChild(Node* child) {
    addChild(child, child->localZOrder_, child->tag_);
}

void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child->tag_);
}

// A null child or one that already has a parent is ignored, so moving a node means removing it
// first. Displayed opacity and colour are set before the enter calls, so onEnter already sees the
// inherited values.
void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child == nullptr || child->parent_ != nullptr) return;
    child->tag_ = tag;
    insertChild(child, localZOrder);
    child->updateDisplayedOpacity(cascadeOpacityEnabled_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColorEnabled_ ? displayedColor_ : Color3B::white());
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int localZOrder) {
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextOrderOfArrival();
    children_.push_back(child);
    reorderChildDirty_ = true;
}

// Looks at direct children only. Among duplicates the first in the current child order wins, and
// sorting can change that order.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(child, static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) detachChild(children_.back(), children_.size() - 1, cleanup);
}

// The exit calls and cleanup run while the child is still attached and retained. The release comes
// last because it may destroy the child. Without cleanup, scheduled callbacks stay registered but
// paused, and entering a running scene again resumes them.
void Node::detachChild(Node* child, size_t index, bool cleanup) {
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->release();
}

// The parent may hold the last reference, so the caller should not touch this node afterwards
// unless it has retained it.
void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_ != nullptr) parent_->removeChild(this, cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (child == nullptr || child->parent_ != this) return;
    child->localZOrder_ = localZOrder;
    // A fresh arrival number puts the child in front of its equals, even when the z-order does not
    // change.
    child->orderOfArrival_ = nextOrderOfArrival();
    reorderChildDirty_ = true;
}

void Node::setLocalZOrder(int z) {
    if (parent_ != nullptr) {
        parent_->reorderChild(this, z);
    } else {
        localZOrder_ = z;
    }
}

void Node::sortAllChildren() {
    if (!reorderChildDirty_) return;
    // Children with (z, arrival) of (0, 5), (-1, 7) and (0, 6) end up as 7, 5, 6. visit relies on
    // negative z-orders coming first.
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    reorderChildDirty_ = false;
}

void Node::setPosition(const Vec2& position) {
    position_ = position;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchorPoint_ = anchor;
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition_ = ignore;
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
}

void Node::setScale(float scale) {
    scaleX_ = scale;
    scaleY_ = scale;
}

void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
}

void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
}

AffineTransform Node::getNodeToParentTransform() const {
    // parent <- translate(position) <- rotate/scale about the anchor <- node
    Vec2 anchor = getAnchorPointInPoints();
    // The sign is flipped because rotation_ is clockwise while positive angles turn
    // counter-clockwise with y up: at 90 degrees the node's x axis points down in the parent.
    float radians = -rotation_ * std::numbers::pi_v<float> / 180.0f;
    float cosR = std::cos(radians);
    float sinR = std::sin(radians);
    AffineTransform t;
    t.a = cosR * scaleX_;
    t.b = sinR * scaleX_;
    t.c = -sinR * scaleY_;
    t.d = cosR * scaleY_;
    Vec2 placed = position_;
    // Moving the placed point by the unscaled anchor puts the bottom-left corner at position_ when
    // the node is neither scaled nor rotated.
    if (ignoreAnchorPointForPosition_) placed += anchor;
    // The anchor maps onto the placed point.
    t.tx = placed.x - (t.a * anchor.x + t.c * anchor.y);
    // Size 100 x 50, anchor (0.5, 0.5), scale 2 and position (200, 100) give a translation of
    // (100, 50), so the anchor point (50, 25) lands on (200, 100).
    t.ty = placed.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p != nullptr; p = p->parent_) {
        // Each ancestor goes on the left because its transform applies after those of the nodes
        // below it.
        t = p->getNodeToParentTransform().concat(t);
    }
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

// Includes this node's own scale and rotation, but not the extent of its children.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(Vec2::zero(), contentSize_));
}

void Node::setOpacity(uint8_t opacity) {
    realOpacity_ = opacity;
    uint8_t parentOpacity = 255;
    if (parent_ != nullptr && parent_->cascadeOpacityEnabled_) {
        parentOpacity = parent_->displayedOpacity_;
    }
    updateDisplayedOpacity(parentOpacity);
}

// With the node's own value 128 and a parent value of 128, the displayed value is 64, which is
// then passed down. The walk stops at a node that does not cascade, since its children do not
// depend on it.
void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    displayedOpacity_ = multiplyChannel(realOpacity_, parentOpacity);
    if (!cascadeOpacityEnabled_) return;
    for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setColor(const Color3B& color) {
    realColor_ = color;
    Color3B parentColor = Color3B::white();
    if (parent_ != nullptr && parent_->cascadeColorEnabled_) parentColor = parent_->displayedColor_;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    displayedColor_ = {multiplyChannel(realColor_.r, parentColor.r),
                       multiplyChannel(realColor_.g, parentColor.g),
                       multiplyChannel(realColor_.b, parentColor.b)};
    if (!cascadeColorEnabled_) return;
    for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    cascadeOpacityEnabled_ = enabled;
    // Switching off passes 255, the neutral factor, so the children return to their own opacity.
    uint8_t base = enabled ? displayedOpacity_ : 255;
    for (Node* child : children_) child->updateDisplayedOpacity(base);
}

void Node::setCascadeColorEnabled(bool enabled) {
    cascadeColorEnabled_ = enabled;
    Color3B base = enabled ? displayedColor_ : Color3B::white();
    for (Node* child : children_) child->updateDisplayedColor(base);
}

void Node::onEnter() {
    // Set before the children enter, so a child added during their onEnter is entered by addChild.
    // It is not in the copy below, so the loop does not enter it again.
    running_ = true;
    // Copy: a child's onEnter may add or remove siblings.
    std::vector<Node*> children = children_;
    // All are retained up front because one child's call may remove a sibling that is still to be
    // visited. The parent check then skips those no longer here.
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        if (child->parent_ == this) child->onEnter();
        child->release();
    }
    resume();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<Node*> children = children_;
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
        child->release();
    }
}

void Node::onExitTransitionDidStart() {
    std::vector<Node*> children = children_;
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        if (child->parent_ == this) child->onExitTransitionDidStart();
        child->release();
    }
}

void Node::onExit() {
    pause();
    // Cleared before the children exit, so a child added meanwhile gets no enter calls.
    running_ = false;
    std::vector<Node*> children = children_;
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        if (child->parent_ == this) child->onExit();
        child->release();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    Director::getInstance().getEventDispatcher().removeEventListenersForTarget(this);
    for (Node* child : children_) child->cleanup();
}

Action* Node::runAction(Action* action) {
    if (action == nullptr) return nullptr;
    Director::getInstance().getActionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    Director::getInstance().getActionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    // Only the action is passed, so nothing here checks that it belongs to this node.
    Director::getInstance().getActionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    Director::getInstance().getActionManager().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::getInstance().getActionManager().getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance().getActionManager().getNumberOfRunningActionsInTarget(this);
}

void Node::schedule(const std::function<void(float)>& callback, float interval,
                    const std::string& key) {
    // On a node that is not running a new callback starts paused, until onEnter calls resume.
    Director::getInstance().getScheduler().schedule(callback, this, interval, !running_, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay,
                        const std::string& key) {
    Director::getInstance().getScheduler().scheduleOnce(callback, this, delay, !running_, key);
}

void Node::unschedule(const std::string& key) {
    Director::getInstance().getScheduler().unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    Director::getInstance().getScheduler().unscheduleAllForTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance().getScheduler().isScheduled(key, this);
}

// Affects this node alone, not its children. Pauses are not counted, so one resume undoes several.
void Node::pause() {
    Director& director = Director::getInstance();
    director.getScheduler().pauseTarget(this);
    director.getActionManager().pauseTarget(this);
    director.getEventDispatcher().pauseEventListenersForTarget(this);
}

void Node::resume() {
    Director& director = Director::getInstance();
    director.getScheduler().resumeTarget(this);
    director.getActionManager().resumeTarget(this);
    director.getEventDispatcher().resumeEventListenersForTarget(this);
}

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // A hidden node hides its whole subtree.
    if (!visible_) return;
    sortAllChildren();
    AffineTransform nodeToWorld = parentToWorld.concat(getNodeToParentTransform());
    size_t i = 0;
    // Children with negative z-order are drawn behind the node's own content, the others over it:
    // -1, self, 0, 2. The index carries on into the second loop.
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) {
        children_[i]->visit(renderer, nodeToWorld);
    }
    draw(renderer, nodeToWorld);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, nodeToWorld);
}

// A plain node has no content of its own; subclasses override this.
void Node::draw(Renderer&, const AffineTransform&) {}

}  // namespace engine
