/*
 * Checks how actions and schedules behave when time moves in fixed frames of 1/60 s. The fixture
 * puts one node at (100, 200) into a running scene; each test starts actions on a node, steps a
 * counted number of frames and reads position, opacity or running actions at frames chosen just
 * before, on and after a boundary. Durations turn into frames directly: 0.1 s is 6 frames and 0.5
 * s is 30. Scene and node hang on the shared Director, so nothing moves unless the runner is
 * stepped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintTo.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"

using namespace engine;

namespace {

class EngineActionTest : public ::testing::Test {
  protected:
    // The scene gets one frame before the node joins it, so the frame counts in the tests begin
    // with a scene that is already running.
    void SetUp() override {
        Scene* scene = Scene::create();
        Director::getInstance().runWithScene(scene);
        runner_.stepFrame();
        node_ = Node::create();
        node_->setPosition(100, 200);
        scene->addChild(node_);
    }

    HeadlessRunner runner_;
    // A plain pointer without a reference of its own; a test that takes the node out of the scene
    // and goes on using it has to retain it first.
    Node* node_ = nullptr;
};

// The moves take x from 100 to 110, 90, 110, 90 and back to 100, six frames each. After 29 frames
// the last move is still five sixths done, and frame 30 must land on 100 exactly, with no rounding
// left over from the five relative moves.
TEST_F(EngineActionTest, ShakeOfFiveMovesEndsExactlyAtItsStart) {
    node_->runAction(
        Sequence::create({MoveBy::create(0.1f, {10, 0}), MoveBy::create(0.1f, {-20, 0}),
                          MoveBy::create(0.1f, {20, 0}), MoveBy::create(0.1f, {-20, 0}),
                          MoveBy::create(0.1f, {10, 0})}));
    runner_.stepFrames(6);
    EXPECT_EQ(node_->getPosition(), Vec2(110, 200));  // the first move is over
    runner_.stepFrames(23);
    EXPECT_NE(node_->getPosition(), Vec2(100, 200));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    runner_.stepFrame();  // frame 30: 0.5 s
    EXPECT_EQ(node_->getPosition(), Vec2(100, 200));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

// Each action lasts 30 frames and is read after 15, after 29, when it must still be running, and
// after 30. MoveTo goes from 100 to 300 and so passes 200; FadeOut goes from 255 to 0 and passes
// 127.5, which is why the table has 128.
TEST_F(EngineActionTest, IntervalActionsAreHalfwayAtHalfTimeAndExactAtTheEnd) {
    struct Case {
        const char* name;
        // A function instead of a finished action, so each action is created in its own turn of
        // the loop, just before it runs.
        std::function<FiniteTimeAction*()> make;
        std::function<float(const Node*)> read;
        float halfway;
        float end;
    };
    auto x = [](const Node* n) { return n->getPositionX(); };
    auto scaleY = [](const Node* n) { return n->getScaleY(); };
    auto rotation = [](const Node* n) { return n->getRotation(); };
    auto opacity = [](const Node* n) { return static_cast<float>(n->getOpacity()); };
    auto green = [](const Node* n) { return static_cast<float>(n->getColor().g); };
    const std::vector<Case> cases = {
        {"MoveTo",
         [] {
             return MoveTo::create(0.5f, {300, 0});
         },
         x, 200, 300},
        {"MoveBy",
         [] {
             return MoveBy::create(0.5f, {-50, 0});
         },
         x, 75, 50},
        {"ScaleTo", [] { return ScaleTo::create(0.5f, 1, 3); }, scaleY, 2, 3},
        {"ScaleBy", [] { return ScaleBy::create(0.5f, 0.5f); }, scaleY, 0.75f, 0.5f},
        {"RotateBy", [] { return RotateBy::create(0.5f, 90); }, rotation, 45, 90},
        {"RotateTo", [] { return RotateTo::create(0.5f, -90); }, rotation, -45, -90},
        {"FadeOut", [] { return FadeOut::create(0.5f); }, opacity, 128, 0},
        {"TintTo", [] { return TintTo::create(0.5f, 255, 55, 255); }, green, 155, 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new node for each case, so that scale, rotation, opacity and colour start from their
        // defaults and not from the previous action's result.
        Node* node = Node::create();
        node_->getParent()->addChild(node);
        node->setPosition(100, 0);
        node->runAction(c.make());
        runner_.stepFrames(15);
        // Halfway values may be off by rounding, but the end value below has to match exactly.
        EXPECT_NEAR(c.read(node), c.halfway, 0.51f);
        runner_.stepFrames(14);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        runner_.stepFrame();
        EXPECT_EQ(c.read(node), c.end);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(EngineActionTest, FadeInStartsFromTheCurrentOpacity) {
    // A new node is fully opaque, so without this the fade would have nothing to change.
    node_->setOpacity(0);
    node_->runAction(FadeIn::create(0.2f));
    runner_.stepFrames(12);
    EXPECT_EQ(node_->getOpacity(), 255);
}

// From 350 to 10 the short way is 20 degrees forward, not 340 back. Half of that gives 360, so the
// angle is not wrapped on the way, yet it ends as the requested 10 and not as 370.
TEST_F(EngineActionTest, RotateToTurnsTheShortWayRound) {
    node_->setRotation(350);
    node_->runAction(RotateTo::create(0.2f, 10));
    runner_.stepFrames(6);
    EXPECT_NEAR(node_->getRotation(), 360, 1e-3);
    runner_.stepFrames(6);
    EXPECT_EQ(node_->getRotation(), 10);
}

// 0.25 s is 15 frames, so nothing may happen on frame 14. On frame 15 the callback and Hide both
// run, because instant actions use up no time. Show follows 0.1 s later, 6 frames on, and the last
// 10 frames prove that the sequence does not start again.
TEST_F(EngineActionTest, CallbackAfterADelayFiresOnTheFrameItsTimeFallsOn) {
    int calls = 0;
    node_->runAction(Sequence::create({DelayTime::create(0.25f), CallFunc::create([&] { ++calls; }),
                                       Hide::create(), DelayTime::create(0.1f), Show::create()}));
    runner_.stepFrames(14);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(node_->isVisible());
    runner_.stepFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(node_->isVisible());
    runner_.stepFrames(6);
    EXPECT_TRUE(node_->isVisible());
    runner_.stepFrames(10);
    EXPECT_EQ(calls, 1);
}

// After 12 frames the move is complete while the fade goes on; the group counts as running until
// the fade ends on frame 30.
TEST_F(EngineActionTest, SpawnRunsSideBySideAndLastsAsLongAsTheLongest) {
    node_->runAction(Spawn::create({MoveBy::create(0.2f, {30, 0}), FadeOut::create(0.5f)}));
    runner_.stepFrames(12);
    EXPECT_EQ(node_->getPositionX(), 130);
    EXPECT_GT(node_->getOpacity(), 0);
    runner_.stepFrames(18);
    EXPECT_EQ(node_->getOpacity(), 0);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

// Ten ticks a second must still hold after a minute, 600 in all. A loop that threw away the small
// excess of each round instead of carrying it into the next would fall behind.
TEST_F(EngineActionTest, RepeatForeverDoesNotDrift) {
    int ticks = 0;
    node_->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { ++ticks; })})));
    runner_.advance(1.0);
    EXPECT_EQ(ticks, 10);
    runner_.advance(59.0);
    EXPECT_EQ(ticks, 600);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
}

// Both actions last one second and are stopped halfway, one by pointer and one by tag. The node
// therefore stays at 100 + 30 and at opacity 128 through the next 30 frames.
TEST_F(EngineActionTest, StopOneStopAllAndACallbackThatStopsItsOwnSequence) {
    Action* move = node_->runAction(MoveBy::create(1, {60, 0}));
    Action* fade = node_->runAction(FadeOut::create(1));
    fade->setTag(7);
    runner_.stepFrames(30);
    node_->stopAction(move);
    EXPECT_EQ(node_->getActionByTag(7), fade);
    node_->stopActionByTag(7);
    runner_.stepFrames(30);
    EXPECT_EQ(node_->getPositionX(), 130);
    EXPECT_EQ(node_->getOpacity(), 128);

    bool after = false;
    // The first callback stops the sequence that is calling it, and the second must then not run,
    // although no time lies between the two.
    node_->runAction(Sequence::create({CallFunc::create([this] { node_->stopAllActions(); }),
                                       CallFunc::create([&] { after = true; })}));
    runner_.stepFrames(2);
    EXPECT_FALSE(after);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

// The callback takes the node out of the scene in the middle of its own sequence. The MoveBy after
// it leaves the sequence with work to do at that moment, and the 20 frames run well past the time
// it would have taken.
TEST_F(EngineActionTest, CallbackRemovingItsNodeIsSafe) {
    node_->runAction(Sequence::create({DelayTime::create(0.1f),
                                       CallFunc::create([this] { node_->removeFromParent(); }),
                                       MoveBy::create(0.1f, {10, 0})}));
    runner_.stepFrames(20);
    EXPECT_EQ(Director::getInstance().getRunningScene()->getChildrenCount(), 0u);
}

// The schedule fires on frames 6 and 12, and the pause comes at 15, halfway to the next. The
// paused second is not made up afterwards, but those three frames still count: the remaining calls
// come 3, 9 and 15 frames after resuming, five in all. If they were lost there would be only four.
TEST_F(EngineActionTest, PausingANodePausesItsActionsAndSchedules) {
    int fired = 0;
    node_->runAction(MoveBy::create(0.5f, {30, 0}));
    node_->schedule([&](float) { ++fired; }, 0.1f, "tick");
    runner_.stepFrames(15);
    node_->pause();
    Vec2 held = node_->getPosition();
    int firedWhenPaused = fired;
    runner_.stepFrames(60);
    EXPECT_EQ(node_->getPosition(), held);
    EXPECT_EQ(fired, firedWhenPaused);
    node_->resume();
    runner_.stepFrames(15);
    EXPECT_EQ(node_->getPositionX(), 130);
    EXPECT_EQ(fired, 5);
}

TEST_F(EngineActionTest, RemovalWithCleanupEndsActionsWithoutItPausesThem) {
    Node* parent = node_->getParent();
    // The parent's reference goes away with the removal, so the test holds its own until the
    // release at the end.
    node_->retain();
    node_->runAction(MoveBy::create(0.5f, {30, 0}));
    runner_.stepFrames(15);
    // Without cleanup the half-finished move is kept at x 115 and covers its last 15 units once
    // the node is back in the scene.
    node_->removeFromParentAndCleanup(false);
    runner_.stepFrames(30);
    EXPECT_EQ(node_->getPositionX(), 115);
    parent->addChild(node_);
    runner_.stepFrames(15);
    EXPECT_EQ(node_->getPositionX(), 130);

    node_->runAction(MoveBy::create(0.5f, {30, 0}));
    // With cleanup the new move is dropped, so adding the node again leaves it at 130.
    node_->removeFromParentAndCleanup(true);
    parent->addChild(node_);
    runner_.stepFrames(30);
    EXPECT_EQ(node_->getPositionX(), 130);
    node_->release();
}

// The callbacks note the number of the frame in which they run. The repeating one must fire on 6,
// 12 and so on up to 600, each time with the whole interval as its time step, and the single one
// on frame 30, after which its key is free.
TEST_F(EngineActionTest, SchedulerIntervalsFollowTheFixedFrameClock) {
    std::vector<int> frames;
    std::vector<float> intervals;
    int frame = 0;
    node_->schedule(
        [&](float dt) {
            frames.push_back(frame);
            intervals.push_back(dt);
        },
        0.1f, "control");
    int onceAt = -1;
    node_->scheduleOnce([&](float) { onceAt = frame; }, 0.5f, "once");
    // Counts with the variable that both callbacks hold by reference, raised before each step so
    // that they see the number of the current frame.
    for (frame = 1; frame <= 600; ++frame) runner_.stepFrame();
    // Stops the test on a wrong count, since an empty list would make back() below invalid.
    ASSERT_EQ(frames.size(), 100u);  // 0.1 s is six frames, over ten seconds
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i], 6 * static_cast<int>(i + 1));
    EXPECT_NEAR(intervals.back(), 0.1f, 1e-5);
    EXPECT_EQ(onceAt, 30);
    EXPECT_FALSE(node_->isScheduled("once"));

    node_->unschedule("control");
    runner_.stepFrames(60);
    EXPECT_EQ(frames.size(), 100u);
}

}  // namespace
