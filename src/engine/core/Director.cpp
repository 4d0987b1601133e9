/*
 * Drives the frame loop and the change from one scene to the next. A requested scene waits in
 * nextScene_, retained, until stepFrame makes it the running one. During a fade the transition
 * itself is the running scene, until finishTransition puts its incoming scene in that place.
 */
#include "engine/core/Director.h"

#include "engine/base/AffineTransform.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"
#include "engine/render/View.h"

namespace engine {

Director& Director::getInstance() {
    static Director director;
    return director;
}

void Director::setView(std::unique_ptr<View> view) {
    view_ = std::move(view);
}

Size Director::getVisibleSize() const {
    // Without a view, as in a headless run, the layout gets a fixed size.
    return view_ ? view_->getVisibleSize() : Size(640, 1136);
}

Vec2 Director::getVisibleOrigin() const {
    return view_ ? view_->getVisibleOrigin() : Vec2::zero();
}

void Director::runWithScene(Scene* scene) {
    if (runningScene_ != nullptr || scene == nullptr) return;
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (scene == nullptr || scene == nextScene_) return;
    scene->retain();
    // A second request before the switch takes the place of the first, whose scene is released
    // without having been entered.
    if (nextScene_ != nullptr) nextScene_->release();
    nextScene_ = scene;
}

bool Director::isInTransition() const {
    return dynamic_cast<TransitionFade*>(runningScene_) != nullptr;
}

void Director::setNextScene() {
    Scene* old = runningScene_;
    runningScene_ = nextScene_;
    nextScene_ = nullptr;
    if (auto* transition = dynamic_cast<TransitionFade*>(runningScene_)) {
        // The old scene stays on stage under the fade; the transition takes our reference.
        transition->setOutScene(old);
        if (old != nullptr) old->release();
        transition->onEnter();
        return;
    }
    if (old != nullptr) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
        old->release();
    }
    // Not null: stepFrame, the only caller, has checked nextScene_.
    runningScene_->onEnter();
    runningScene_->onEnterTransitionDidFinish();
}

void Director::finishTransition(TransitionFade* transition) {
    // A transition that is not the running scene is ignored, so reporting the end twice does not
    // release it twice.
    if (transition != runningScene_) return;
    runningScene_ = transition->getInScene();
    // Retained before the transition is released, which may drop the reference that kept the
    // incoming scene alive.
    runningScene_->retain();
    transition->onExit();
    transition->cleanup();
    transition->release();
}

void Director::end() {
    ended_ = true;
    animating_ = false;
}

void Director::performInMainThread(std::function<void()> task) {
    std::lock_guard<std::mutex> lock(mainThreadTasksMutex_);
    mainThreadTasks_.push_back(std::move(task));
}

void Director::runMainThreadTasks() {
    std::vector<std::function<void()>> tasks;
    {
        // The lock covers only the swap. A task may therefore call performInMainThread itself
        // without a deadlock, and what it queues waits for the next run.
        std::lock_guard<std::mutex> lock(mainThreadTasksMutex_);
        tasks.swap(mainThreadTasks_);
    }
    for (auto& task : tasks) task();
}

void Director::stepFrame(double dt) {
    if (!animating_) return;
    // Tasks come before the switch, so a scene one of them asks for can start in this same frame.
    runMainThreadTasks();
    if (nextScene_ != nullptr && !isInTransition()) setNextScene();
    scheduler_.update(static_cast<float>(dt));
    actionManager_.update(static_cast<float>(dt));
    if (renderer_ != nullptr) drawScene(*renderer_);
    ++totalFrames_;
    totalTime_ += dt;
    // Last, so that objects autoreleased during the frame live through its callbacks and its
    // drawing.
    AutoreleasePool::getInstance().clear();
}

void Director::drawScene(Renderer& renderer) {
    if (runningScene_ != nullptr) runningScene_->visit(renderer, AffineTransform::identity());
}

void Director::reset() {
    if (nextScene_ != nullptr) {
        nextScene_->release();
        nextScene_ = nullptr;
    }
    // A fade is finished first; this leaves its incoming scene as the running one, which is then
    // torn down like any other.
    if (auto* transition = dynamic_cast<TransitionFade*>(runningScene_)) {
        finishTransition(transition);
    }
    if (runningScene_ != nullptr) {
        runningScene_->onExitTransitionDidStart();
        runningScene_->onExit();
        runningScene_->cleanup();
        runningScene_->release();
        runningScene_ = nullptr;
    }
    actionManager_.removeAllActions();
    eventDispatcher_.removeAllEventListeners();
    eventDispatcher_.clearTouches();
    {
        std::lock_guard<std::mutex> lock(mainThreadTasksMutex_);
        mainThreadTasks_.clear();
    }
    AutoreleasePool::getInstance().clear();
    animating_ = true;
    ended_ = false;
    totalFrames_ = 0;
    totalTime_ = 0;
}

}  // namespace engine
