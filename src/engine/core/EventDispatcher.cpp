/*
 * Keeps the registered listeners and passes touches, keys and wheel turns to them. Each input
 * numbers the running scene's nodes in drawing order, sorts the listeners by it, retains that list
 * for the length of the dispatch and asks each listener again, just before its callback, whether
 * it can still hear. A touch is offered to listeners when it begins; its later phases go only to
 * those that claimed it. The flat list and the index by node hold the same scene-graph listeners,
 * so adding and removing must change both, while one retain covers the two.
 */
#include "engine/core/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/Event.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerMouse.h"
#include "engine/input/EventListenerTouchOneByOne.h"

namespace engine {

namespace {

// Numbers every node of the tree in drawing order: children below zero, the node, the rest.
void numberInDrawingOrder(Node* node, std::unordered_map<const Node*, size_t>& order) {
    // The first loop stops at the first child not below zero, so it needs the children sorted by
    // z. With children at z -1 and 0, the lower child gets 0, the node 1 and the other child 2.
    node->sortAllChildren();
    const std::vector<Node*>& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawingOrder(children[i], order);
    }
    // The right side is evaluated before the new entry is inserted, so numbering starts at 0.
    order[node] = order.size();
    for (; i < children.size(); ++i) numberInDrawingOrder(children[i], order);
}

// Listeners stay alive while a dispatch runs, even if a callback removes them.
class RetainedListeners {
  public:
    explicit RetainedListeners(std::vector<EventListener*> listeners)
        : listeners_(std::move(listeners)) {
        for (EventListener* l : listeners_) l->retain();
    }
    ~RetainedListeners() {
        for (EventListener* l : listeners_) l->release();
    }
    const std::vector<EventListener*>& get() const { return listeners_; }

  private:
    std::vector<EventListener*> listeners_;
};

// Still able to hear input at this point of a dispatch (an earlier callback may have removed,
// paused or disabled it).
bool canHear(const EventListener* listener) {
    // Asked right before a callback, not when the list is built, because the callbacks of one
    // dispatch can change the answer for listeners further down.
    return listener->isRegistered() && listener->isEnabled() && !listener->isPaused();
}

}  // namespace

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // A listener already registered is ignored, so it has one entry, one node and one retain at
    // most.
    if (listener == nullptr || node == nullptr || listener->registered_) return;
    listener->retain();
    listener->registered_ = true;
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    // A node that is not running yet gets a paused listener, which stays silent until
    // resumeEventListenersForTarget is called for that node.
    listener->paused_ = !node->isRunning();
    listeners_.push_back(listener);
    listenersByTarget_[node].push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (listener == nullptr || listener->registered_) return;
    listener->retain();
    listener->registered_ = true;
    // With no node, the listener is missing from the index by node, so pausing or removing by
    // target never touches it.
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    listener->paused_ = false;
    listeners_.push_back(listener);
}

// Expects the listener to be out of both containers already. The release comes last because it may
// delete the listener.
void EventDispatcher::dropListener(EventListener* listener) {
    listener->registered_ = false;
    listener->node_ = nullptr;
    listener->release();
}

// Has to run before dropListener, which clears the node used for the lookup. A fixed-priority
// listener has a null node, which is never a key, so nothing is found. A node's entry goes with
// its last listener.
void EventDispatcher::forgetTargetOf(EventListener* listener) {
    const auto target = listenersByTarget_.find(listener->node_);
    if (target == listenersByTarget_.end()) return;
    std::erase(target->second, listener);
    if (target->second.empty()) listenersByTarget_.erase(target);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    // A listener that is not registered, or a null one, ends here, so there is no release without
    // its retain.
    if (it == listeners_.end()) return;
    listeners_.erase(it);
    forgetTargetOf(listener);
    dropListener(listener);
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
    // Most nodes have no listener: they cost a lookup, not a scan.
    const auto target = listenersByTarget_.find(node);
    if (target == listenersByTarget_.end()) return;
    const std::vector<EventListener*> removed = std::move(target->second);
    listenersByTarget_.erase(target);
    // Matches on the node, so it must come before dropListener clears it. Both containers are up
    // to date before the first release, which may run a destructor.
    std::erase_if(listeners_, [node](const EventListener* l) { return l->node_ == node; });
    for (EventListener* l : removed) dropListener(l);
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener*> removed;
    // The member list is emptied before any release, so code run by a destructor finds no
    // half-removed listeners.
    removed.swap(listeners_);
    listenersByTarget_.clear();
    for (EventListener* l : removed) dropListener(l);
}

void EventDispatcher::pauseEventListenersForTarget(const Node* node) {
    if (const auto target = listenersByTarget_.find(node); target != listenersByTarget_.end()) {
        for (EventListener* l : target->second) l->paused_ = true;
    }
}

void EventDispatcher::resumeEventListenersForTarget(const Node* node) {
    if (const auto target = listenersByTarget_.find(node); target != listenersByTarget_.end()) {
        for (EventListener* l : target->second) l->paused_ = false;
    }
}

// Builds the list afresh for each input, so changes of z, parent or scene count at once.
// Priorities -1, 3, -5 and 0 plus some node listeners come out as -5, -1, the node listeners, 0,
// 3. Node listeners outside `scene` have no number and are left out; with a null scene only fixed
// priorities remain.
std::vector<EventListener*> EventDispatcher::listenersInDispatchOrder(Scene* scene) const {
    std::unordered_map<const Node*, size_t> drawingOrder;
    if (scene != nullptr) numberInDrawingOrder(scene, drawingOrder);

    std::vector<EventListener*> before;
    std::vector<EventListener*> graph;
    std::vector<EventListener*> after;
    for (EventListener* l : listeners_) {
        if (l->node_ == nullptr) {
            (l->fixedPriority_ < 0 ? before : after).push_back(l);
        } else if (drawingOrder.contains(l->node_)) {
            graph.push_back(l);
        }
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->fixedPriority_ < b->fixedPriority_;
    };
    // Stable, so listeners of equal priority keep the order they were added in.
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);
    // Front-most first; listeners of the same node keep the order they were added in.
    std::stable_sort(graph.begin(), graph.end(),
                     [&](const EventListener* a, const EventListener* b) {
                         return drawingOrder.at(a->node_) > drawingOrder.at(b->node_);
                     });

    before.insert(before.end(), graph.begin(), graph.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

void EventDispatcher::handleTouch(TouchPhase phase, int touchId, const Vec2& designPoint) {
    Director& director = Director::getInstance();
    if (director.isInTransition()) {
        // Forgetting the touch means that its moves and its end stay ignored even after the
        // transition, until the same id begins again.
        touches_.erase(touchId);
        return;
    }
    if (phase == TouchPhase::Began) {
        touches_.insert_or_assign(touchId, Touch(touchId, designPoint));
    } else if (!touches_.contains(touchId)) {
        return;  // its start was never seen (or was ignored)
    }
    // A copy: a callback may feed more input and change the map.
    Touch touch = touches_.at(touchId);
    if (phase != TouchPhase::Began) touch.moveTo(designPoint);
    if (phase == TouchPhase::Moved) {
        // Written back so that the next move continues from this point.
        touches_.at(touchId) = touch;
    } else if (phase != TouchPhase::Began) {
        // Erased before the callbacks run: if one of them begins a new touch with the same id,
        // that touch is not lost.
        touches_.erase(touchId);
    }

    RetainedListeners listeners(listenersInDispatchOrder(director.getRunningScene()));
    if (phase == TouchPhase::Began) {
        dispatchTouchBegan(touch, listeners.get());
    } else {
        dispatchClaimedTouch(phase, touch, listeners.get());
    }
}

// Offers the touch from the front backwards. A listener claims it by answering true; if it also
// swallows touches or stops the event, those behind it are not asked and so get no later phase
// either. One that answers false cannot stop the event.
void EventDispatcher::dispatchTouchBegan(Touch& touch,
                                         const std::vector<EventListener*>& listeners) {
    for (EventListener* l : listeners) {
        if (l->getKind() != EventListener::Kind::Touch || !canHear(l)) continue;
        auto* touchListener = static_cast<EventListenerTouchOneByOne*>(l);
        touchListener->unclaim(touch.getId());  // a stale claim of an earlier touch
        if (!touchListener->onTouchBegan) continue;
        Event event;
        event.setCurrentTarget(l->node_);
        if (!touchListener->onTouchBegan(&touch, &event)) continue;
        touchListener->claim(touch.getId());
        if (touchListener->isSwallowTouches() || event.isStopped()) return;
    }
}

void EventDispatcher::dispatchClaimedTouch(TouchPhase phase, Touch& touch,
                                           const std::vector<EventListener*>& listeners) {
    for (EventListener* l : listeners) {
        if (l->getKind() != EventListener::Kind::Touch) continue;
        auto* touchListener = static_cast<EventListenerTouchOneByOne*>(l);
        if (!touchListener->hasClaimed(touch.getId())) continue;
        // The claim ends with the touch even when the listener is paused or disabled and misses
        // the callback; hence this comes before canHear.
        if (phase != TouchPhase::Moved) touchListener->unclaim(touch.getId());
        if (!canHear(l)) continue;
        Event event;
        event.setCurrentTarget(l->node_);
        const auto& callback = phase == TouchPhase::Moved   ? touchListener->onTouchMoved
                               : phase == TouchPhase::Ended ? touchListener->onTouchEnded
                                                            : touchListener->onTouchCancelled;
        if (callback) callback(&touch, &event);
        if (event.isStopped()) return;
    }
}

void EventDispatcher::handleKey(KeyCode code) {
    dispatchKey(code, true, true);
}

void EventDispatcher::handleKeyDown(KeyCode code) {
    dispatchKey(code, true, false);
}

void EventDispatcher::handleKeyUp(KeyCode code) {
    dispatchKey(code, false, true);
}

// With both flags set, each listener gets the press and then the release before the next listener
// hears anything.
void EventDispatcher::dispatchKey(KeyCode code, bool pressed, bool released) {
    Director& director = Director::getInstance();
    if (director.isInTransition()) return;
    RetainedListeners listeners(listenersInDispatchOrder(director.getRunningScene()));
    for (EventListener* l : listeners.get()) {
        if (l->getKind() != EventListener::Kind::Keyboard || !canHear(l)) continue;
        auto* keyListener = static_cast<EventListenerKeyboard*>(l);
        Event event;
        event.setCurrentTarget(l->node_);
        if (pressed && keyListener->onKeyPressed) keyListener->onKeyPressed(code, &event);
        // Asked again because the press callback may have removed, paused or disabled this
        // listener. Stopping the event in the press does not hold back its own release, only the
        // listeners after it.
        if (released && canHear(l) && keyListener->onKeyReleased) {
            keyListener->onKeyReleased(code, &event);
        }
        if (event.isStopped()) return;
    }
}

// The pointer's position does not choose the listener: each one in order is given the point and
// must test it itself, until one stops the event.
void EventDispatcher::handleScroll(const Vec2& designPoint, float notches) {
    Director& director = Director::getInstance();
    if (director.isInTransition()) return;
    RetainedListeners listeners(listenersInDispatchOrder(director.getRunningScene()));
    for (EventListener* l : listeners.get()) {
        if (l->getKind() != EventListener::Kind::Mouse || !canHear(l)) continue;
        auto* mouseListener = static_cast<EventListenerMouse*>(l);
        if (!mouseListener->onMouseScroll) continue;
        Event event;
        event.setCurrentTarget(l->node_);
        mouseListener->onMouseScroll(notches, designPoint, &event);
        if (event.isStopped()) return;
    }
}

}  // namespace engine
