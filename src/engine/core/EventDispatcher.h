#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchPhase.h"

namespace engine {

class EventListener;
class Node;
class Scene;

// Hands touches, key presses and mouse-wheel turns to listeners. The window loop and the
// headless runner feed input only through handleTouch, handleKey and handleScroll.
//
// Order: fixed priorities below zero first (lowest first), then listeners bound to nodes of the
// running scene, the front-most node first (drawn later: higher z, or later among equals), then
// fixed priorities of zero and above. A listener of a node outside the running scene, of a
// paused node or a disabled listener hears nothing. Input is ignored while a scene transition
// runs.
class EventDispatcher {
  public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    // The listener is retained until removed; it starts paused when the node is not running.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(const Node* node);
    void resumeEventListenersForTarget(const Node* node);

    // `designPoint` in world design points (origin bottom-left).
    void handleTouch(TouchPhase phase, int touchId, const Vec2& designPoint);
    // A key pressed and let go at once (the back key).
    void handleKey(KeyCode code);
    // A key going down, or coming up, on its own: a key that is held.
    void handleKeyDown(KeyCode code);
    void handleKeyUp(KeyCode code);
    // The mouse wheel turned `notches` with the pointer at `designPoint`.
    void handleScroll(const Vec2& designPoint, float notches);

    // Forgets the touches in progress (between headless runs).
    void clearTouches() { touches_.clear(); }

  private:
    std::vector<EventListener*> listenersInDispatchOrder(Scene* scene) const;
    void dispatchTouchBegan(Touch& touch, const std::vector<EventListener*>& listeners);
    void dispatchClaimedTouch(TouchPhase phase, Touch& touch,
                              const std::vector<EventListener*>& listeners);
    void dispatchKey(KeyCode code, bool pressed, bool released);
    void dropListener(EventListener* listener);

    void forgetTargetOf(EventListener* listener);

    // In the order they were added: the tie-break among equals when dispatching.
    std::vector<EventListener*> listeners_;
    // The scene-graph listeners again, by node: a node entering or leaving the scene looks up
    // its own instead of scanning every listener.
    std::unordered_map<const Node*, std::vector<EventListener*>> listenersByTarget_;
    std::map<int, Touch> touches_;
};

}  // namespace engine
