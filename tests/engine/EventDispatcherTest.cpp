/*
 * Feeds touches and keys straight into the engine's EventDispatcher and checks which listeners
 * hear them and in what order. SetUp puts a scene on the Director, the tests hang layers with
 * listeners on it, and the listeners write to a shared log that is compared with the expected
 * sequence. A touch is followed by its id: listeners are offered its start from front to back, and
 * those that return true hear the rest of it. Later tests change the node tree between or during
 * touches, or send input while a scene transition runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Layer.h"

using namespace engine;

namespace {

class EngineEventDispatcherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene_ = Scene::create();
        Director::getInstance().runWithScene(scene_);
        // Steps a frame after handing over the scene, so the tests add their layers to a scene
        // that the Director has already taken through a frame.
        runner_.stepFrame();
    }

    // A layer at `z` whose touch listener logs "<name>:<phase>" and claims when `claims`.
    Layer* addLayer(const std::string& name, int z, bool claims, bool swallows,
                    Node* parent = nullptr) {
        Layer* layer = Layer::create();
        (parent != nullptr ? parent : scene_)->addChild(layer, z);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // The callbacks run long after addLayer has returned, so name and claims are captured by
        // value. The returned claims decides whether this listener also gets the moved and ended
        // phases.
        listener->onTouchBegan = [this, name, claims](Touch*, Event*) {
            log_.push_back(name + ":began");
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { log_.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { log_.push_back(name + ":ended"); };
        // Ties the listener's turn to the layer's place in the scene graph, which is why the tests
        // can steer the order through z and parent alone.
        dispatcher().addEventListenerWithSceneGraphPriority(listener, layer);
        return layer;
    }

    EventDispatcher& dispatcher() { return Director::getInstance().getEventDispatcher(); }

    // The three calls share id 0, which makes them phases of one touch. The x values 10, 20 and 30
    // differ so that a test can tell the locations apart.
    void touchDownMoveUp() {
        dispatcher().handleTouch(TouchPhase::Began, 0, {10, 10});
        dispatcher().handleTouch(TouchPhase::Moved, 0, {20, 10});
        dispatcher().handleTouch(TouchPhase::Ended, 0, {30, 10});
    }

    HeadlessRunner runner_;
    Scene* scene_ = nullptr;
    std::vector<std::string> log_;
};

TEST_F(EngineEventDispatcherTest, FrontMostClaimerSwallowsTheTouch) {
    addLayer("back", 1, true, true);
    addLayer("front", 2, true, true);
    touchDownMoveUp();
    // The back layer would claim too, but the touch is swallowed before it gets there, so it hears
    // no phase at all.
    EXPECT_EQ(log_, (std::vector<std::string>{"front:began", "front:moved", "front:ended"}));
}

TEST_F(EngineEventDispatcherTest, NonSwallowingClaimerLetsTheTouchThrough) {
    addLayer("back", 1, true, true);
    addLayer("front", 2, true, false);
    touchDownMoveUp();
    // Each phase goes through both claimers, front first, before the next phase starts, so the
    // entries alternate.
    EXPECT_EQ(log_, (std::vector<std::string>{"front:began", "back:began", "front:moved",
                                              "back:moved", "front:ended", "back:ended"}));
}

TEST_F(EngineEventDispatcherTest, OnlyClaimersHearTheRestOfTheTouch) {
    addLayer("back", 1, true, false);
    addLayer("front", 2, false, true);  // swallowing without claiming hides nothing
    touchDownMoveUp();
    EXPECT_EQ(log_,
              (std::vector<std::string>{"front:began", "back:began", "back:moved", "back:ended"}));
}

// Listeners hear a touch in the reverse of the drawing order. Drawn are first, child (z -1, behind
// its parent), second and high, so the log runs high, second, child, first. Nobody claims, so the
// touch travels through all four.
TEST_F(EngineEventDispatcherTest, EqualZKeepsDrawingOrderAndChildrenComeBeforeParents) {
    addLayer("first", 1, false, false);
    Layer* second = addLayer("second", 1, false, false);
    addLayer("child", -1, false, false, second);  // drawn behind its parent
    addLayer("high", 0, false, false, second);
    dispatcher().handleTouch(TouchPhase::Began, 0, {0, 0});
    EXPECT_EQ(log_, (std::vector<std::string>{"high:began", "second:began", "child:began",
                                              "first:began"}));
}

TEST_F(EngineEventDispatcherTest, FixedPrioritiesSurroundTheSceneGraph) {
    addLayer("graph", 1, false, false);
    // Added out of order on purpose, so the log shows sorting and not the order of adding:
    // negative priorities come first in rising order, then the scene graph, then the positive one.
    for (int priority : {5, -3, -7}) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this, priority](Touch*, Event*) {
            log_.push_back(std::to_string(priority));
            return false;
        };
        dispatcher().addEventListenerWithFixedPriority(listener, priority);
    }
    dispatcher().handleTouch(TouchPhase::Began, 0, {0, 0});
    EXPECT_EQ(log_, (std::vector<std::string>{"-7", "-3", "graph:began", "5"}));
}

TEST_F(EngineEventDispatcherTest, PausedRemovedAndDetachedNodesHearNothing) {
    Layer* paused = addLayer("paused", 1, true, false);
    Layer* cleaned = addLayer("cleaned", 2, true, false);
    Layer* detached = addLayer("detached", 3, true, false);
    // Removal drops the parent's reference. This extra one keeps the layer alive until it is added
    // again below, and the release at the end of the test balances it.
    detached->retain();
    paused->pause();
    cleaned->removeFromParentAndCleanup(true);
    detached->removeFromParentAndCleanup(false);
    dispatcher().handleTouch(TouchPhase::Began, 0, {0, 0});
    EXPECT_TRUE(log_.empty());

    // Re-added without clean-up its listener hears again; resumed, so does the paused one.
    scene_->addChild(detached, 3);
    paused->resume();
    // Id 1 starts a fresh touch, since the one with id 0 was never ended. The detached layer is
    // back at z 3 and so hears it before the paused one at z 1.
    dispatcher().handleTouch(TouchPhase::Began, 1, {0, 0});
    EXPECT_EQ(log_, (std::vector<std::string>{"detached:began", "paused:began"}));
    // The scene has held its own reference since addChild, so giving up the extra one leaves the
    // layer in place.
    detached->release();
}

// The layer first also has a listener of its own, which would log "first:began". That entry must
// stay absent, as first is paused before the touch and later removed.
TEST_F(EngineEventDispatcherTest, AListenerMovedToAnotherNodeFollowsOnlyItsNewNode) {
    Layer* first = addLayer("first", 1, true, false);
    Layer* second = Layer::create();
    scene_->addChild(second, 2);
    auto* moved = EventListenerTouchOneByOne::create();
    moved->onTouchBegan = [this](Touch*, Event*) {
        log_.push_back("moved:began");
        return false;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(moved, first);
    dispatcher().removeEventListener(moved);
    dispatcher().addEventListenerWithSceneGraphPriority(moved, second);

    // If the moved listener were still bound to first, this pause would silence it and the log
    // would be empty.
    first->pause();
    dispatcher().handleTouch(TouchPhase::Began, 0, {0, 0});
    EXPECT_EQ(log_, (std::vector<std::string>{"moved:began"}));

    // Cleaning up the first node leaves the moved listener, and resuming it wakes only its own.
    second->pause();
    first->removeFromParentAndCleanup(true);
    second->resume();
    log_.clear();
    dispatcher().handleTouch(TouchPhase::Began, 1, {0, 0});
    EXPECT_EQ(log_, (std::vector<std::string>{"moved:began"}));
}

TEST_F(EngineEventDispatcherTest, ListenerRemovingItsNodeMidTouchIsSafe) {
    addLayer("below", 1, true, true);
    Layer* layer = Layer::create();
    scene_->addChild(layer, 2);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this, layer](Touch*, Event*) {
        log_.push_back("remover:began");
        // The callback is still running when its listener is removed, so the dispatcher has to
        // keep the listener alive until the call returns. The layer pointer must not be used after
        // this line.
        layer->removeFromParent();  // destroys the layer and removes its listener
        return true;
    };
    listener->onTouchEnded = [this](Touch*, Event*) { log_.push_back("remover:ended"); };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, layer);
    touchDownMoveUp();
    // The claim still swallows the touch, so the layer below hears nothing, and the removed
    // listener gets no ended phase.
    EXPECT_EQ(log_, (std::vector<std::string>{"remover:began"}));
}

TEST_F(EngineEventDispatcherTest, TouchReportsStartPreviousAndCurrentLocation) {
    std::vector<Vec2> seen;
    Layer* layer = Layer::create();
    scene_->addChild(layer);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchEnded = [&](Touch* touch, Event* event) {
        EXPECT_EQ(event->getCurrentTarget(), layer);
        // At the end of the touch the start is still 10, the previous location is the 20 of the
        // move and the current one is 30. If this callback did not run, seen would stay empty and
        // the comparison would fail.
        seen = {touch->getStartLocation(), touch->getPreviousLocation(), touch->getLocation()};
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, layer);
    touchDownMoveUp();
    EXPECT_EQ(seen, (std::vector<Vec2>{{10, 10}, {20, 10}, {30, 10}}));
}

TEST_F(EngineEventDispatcherTest, BackKeyReachesEveryKeyListenerUntilStopped) {
    for (const char* name : {"back", "front"}) {
        Layer* layer = Layer::create();
        // Building a std::string compares the characters; comparing two const char pointers would
        // compare addresses.
        scene_->addChild(layer, name == std::string("front") ? 2 : 1);
        auto* listener = EventListenerKeyboard::create();
        listener->onKeyReleased = [this, name](KeyCode code, Event* event) {
            log_.push_back(std::string(name) + (code == KeyCode::Back ? ":back" : ":?"));
            // The first key fills the log with two entries. On the second key the front listener
            // adds the third and stops the event, so the back listener is not called again.
            if (log_.size() > 2) event->stopPropagation();
        };
        dispatcher().addEventListenerWithSceneGraphPriority(listener, layer);
    }
    dispatcher().handleKey(KeyCode::Back);
    dispatcher().handleKey(KeyCode::Back);
    EXPECT_EQ(log_, (std::vector<std::string>{"front:back", "back:back", "front:back"}));
}

TEST_F(EngineEventDispatcherTest, InputIsIgnoredWhileATransitionRuns) {
    Scene* next = Scene::create();
    Layer* layer = addLayer("next", 1, true, true, next);
    (void)layer;
    Director::getInstance().replaceScene(TransitionFade::create(0.4f, next));
    runner_.stepFrame();
    ASSERT_TRUE(Director::getInstance().isInTransition());
    dispatcher().handleTouch(TouchPhase::Began, 0, {0, 0});
    // Together with the frame stepped above, this covers the whole 0.4 s fade, so the transition
    // has ended by the next check.
    runner_.advance(0.4);
    ASSERT_FALSE(Director::getInstance().isInTransition());
    dispatcher().handleTouch(TouchPhase::Ended, 0, {0, 0});  // its start was ignored
    EXPECT_TRUE(log_.empty());
    // The ignored start leaves nothing behind: a new touch with the same id 0 is heard in all its
    // phases.
    touchDownMoveUp();
    EXPECT_EQ(log_, (std::vector<std::string>{"next:began", "next:moved", "next:ended"}));
}

}  // namespace
