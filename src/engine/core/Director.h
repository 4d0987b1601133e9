#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/core/ActionManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Renderer;
class Scene;
class TransitionFade;
class View;

// Runs the scene graph: the running scene, scene replacement, the frame loop and the shared
// scheduler and action manager.
class Director {
  public:
    static Director& getInstance();

    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actionManager_; }
    EventDispatcher& getEventDispatcher() { return eventDispatcher_; }

    void setView(std::unique_ptr<View> view);
    View* getView() const { return view_.get(); }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Size getWinSize() const { return getVisibleSize(); }

    void runWithScene(Scene* scene);
    // The new scene replaces the running one at the start of the next frame. A TransitionFade
    // wrapping the new scene takes the running one as the scene it fades out; a replacement
    // asked for while a transition runs waits until it is over.
    void replaceScene(Scene* scene);
    // During a transition this is the transition itself.
    Scene* getRunningScene() const { return runningScene_; }
    bool isInTransition() const;
    // Called by a transition when it is over: its incoming scene becomes the running one.
    void finishTransition(TransitionFade* transition);

    // Whether the window shows frame statistics over the game.
    void setDisplayStats(bool display) { displayStats_ = display; }
    bool isDisplayStats() const { return displayStats_; }

    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    void startAnimation() { animating_ = true; }
    void stopAnimation() { animating_ = false; }
    bool isAnimating() const { return animating_; }
    // Ends the game: the loop stops for good and the host closes the app.
    void end();
    bool isEnded() const { return ended_; }

    // One frame: scene switch, scheduled callbacks and actions, drawing, end-of-frame release.
    // Does nothing while the loop is stopped.
    void stepFrame(double dt);
    // Draws the running scene (if any) onto `renderer`.
    void drawScene(Renderer& renderer);
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }

    // Queues `task` to run on the main thread at the start of the next frame. Safe to call
    // from any thread (worker threads hand their results back this way).
    void performInMainThread(std::function<void()> task);
    // Runs the queued tasks now; stepFrame does this itself.
    void runMainThreadTasks();

    uint64_t getTotalFrames() const { return totalFrames_; }
    // Frame time: the sum of the steps so far.
    double getTotalTime() const { return totalTime_; }

    // Drops the running scene, every listener, queued task and action and starts the frame
    // count again; used between headless runs.
    void reset();

  private:
    Director() = default;
    void setNextScene();

    Scheduler scheduler_;
    ActionManager actionManager_;
    EventDispatcher eventDispatcher_;
    std::unique_ptr<View> view_;
    Renderer* renderer_ = nullptr;
    Scene* runningScene_ = nullptr;
    Scene* nextScene_ = nullptr;
    double animationInterval_ = 1.0 / 60;
    bool animating_ = true;
    bool ended_ = false;
    bool displayStats_ = false;
    std::mutex mainThreadTasksMutex_;
    std::vector<std::function<void()>> mainThreadTasks_;
    uint64_t totalFrames_ = 0;
    double totalTime_ = 0;
};

}  // namespace engine
