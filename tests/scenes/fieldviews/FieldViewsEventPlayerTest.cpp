/*
 * These tests play field events in the event player on a virtual clock and check what shows on
 * screen, which line is up and who is told at the end. Most start an event through
 * FieldEventStarter, step frames until the first line, then tap, hold, pause or wait. The player
 * counts a line's time in ticks of 0.1 s, six frames each, so expected waits are given in frames
 * with a little slack. A tap takes effect on a tick rather than at once, and it is ignored during
 * a line's first tick, so the tests let time pass before they tap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/MainData.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/TouchPhase.h"
#include "net/CommonWaitingLayer.h"
#include "save/SaveData.h"
#include "scenes/field/FieldEventMainLayer.h"
#include "scenes/field/FieldEventMainLayerDelegate.h"
#include "scenes/field/FieldEventSprite.h"
#include "scenes/field/FieldEventStarter.h"
#include "scenes/fieldviews/FieldViewsWorld.h"
#include "ui/TapWaitSign.h"

namespace {

// Keeps the ids in the order they are reported, so a test can tell one report from two and not
// just that an end was reported.
class EndRecorder : public FieldEventMainLayerDelegate {
  public:
    void FieldEventMainLayerFinishEvent(const std::string& eventId) override {
        ended.push_back(eventId);
    }
    std::vector<std::string> ended;
};

class FieldViewsEventPlayer : public ::testing::Test {
  protected:
    // The constructor body runs after both members are built, so the player exists and the
    // recorder's address is good by then.
    FieldViewsEventPlayer() { world.player()->setDelegate(&recorder); }

    // Steps frames until the first line is on screen; the frames it took.
    int framesUntilFirstLine() {
        int frames = 0;
        // The cap of 600 frames is 10 s; it ends the loop for an event that never starts, and the
        // caller's next check then fails instead of the test hanging.
        while (!world.player()->isPlayingNow() && frames < 600) {
            world.runner->stepFrame();
            ++frames;
        }
        return frames;
    }
    // Frames until the shown line index changes.
    int framesUntilNextLine() {
        // Counting starts at the moment of the call, so called in the middle of a line it gives
        // only the time left. A result of 2000 means that the line did not change.
        const int start = world.player()->getLineIndex();
        int frames = 0;
        while (world.player()->getLineIndex() == start && frames < 2000) {
            world.runner->stepFrame();
            ++frames;
        }
        return frames;
    }

    // Taps each line short until line `index` is shown.
    void tapUntilLine(int index) {
        // One round is a tap and 12 frames, about two ticks: one for the tap to end the line and
        // one to get the next line past its first tick, where a tap would be lost. It may return a
        // little way into the line asked for.
        for (int i = 0; i < 200 && world.player()->getLineIndex() < index; ++i) {
            world.runner->tap({320, 568});
            world.advance(0.2);
        }
    }

    FieldViewsWorld world;
    EndRecorder recorder;
};

TEST_F(FieldViewsEventPlayer, AnEventNotAvailableIsRefusedAndChangesNothing) {
    // A copy, since save() gives a reference to the live data and comparing that with itself would
    // prove nothing.
    const std::set<std::string> finishedBefore = world.save().finishedEventIDList;
    EXPECT_FALSE(FieldEventStarter::showEvent(world.field(), "ev02", 1.0f));
    EXPECT_EQ(world.save().finishedEventIDList, finishedBefore);
    EXPECT_TRUE(world.player()->getSprites().empty());
    EXPECT_FALSE(world.waiting()->isVisible());
    // Three seconds is well past the 1.0 s delay asked for, so a start that was merely put off
    // would show up here.
    world.advance(3);
    EXPECT_FALSE(world.player()->isVisible());
}

TEST_F(FieldViewsEventPlayer, FirstVisitEventCountsAsSeenAtOnceAndStartsBehindTheOverlay) {
    ASSERT_EQ(world.save().availableEventIDList.count("ev01"), 1u);
    ASSERT_TRUE(FieldEventStarter::showEvent(world.field(), "ev01", 1.0f));
    // The event is in the finished list before any line has been shown, so breaking off later does
    // not make it unseen.
    EXPECT_EQ(world.save().finishedEventIDList.count("ev01"), 1u);
    EXPECT_TRUE(world.waiting()->isVisible());
    EXPECT_FALSE(world.player()->isVisible());
    EXPECT_EQ(world.player()->getSprites().size(), 2u);
    EXPECT_EQ(world.player()->getLineCount(), 15);

    // Just past the 1.0 s delay: 63 of the 120 frames to the first line are used up, which leaves
    // the 57 expected below.
    world.advance(1.05);
    EXPECT_FALSE(world.waiting()->isVisible());
    EXPECT_TRUE(world.player()->isVisible());
    EXPECT_FALSE(world.player()->isPlayingNow());  // the player's own second before line 0

    // About one more second until the first line: 1.0 s of delay plus the player's 1.0 s.
    const int frames = framesUntilFirstLine();
    EXPECT_NEAR(frames, 57, 2);
    EXPECT_NE(world.player()->getShownText().find("lovely day"), std::string::npos);
}

TEST_F(FieldViewsEventPlayer, LineStaysItsDurationPlusOneTickAndATapCutsItShort) {
    ASSERT_TRUE(FieldEventStarter::showEvent(world.field(), "ev01", 0));
    framesUntilFirstLine();
    // Line 0 has duration 48: 49 ticks of 0.1 s.
    EXPECT_NEAR(framesUntilNextLine(), 49 * 6, 1);
    ASSERT_EQ(world.player()->getLineIndex(), 1);

    // A tap in the first tick of a line does nothing.
    world.runner->tap({320, 568});
    EXPECT_EQ(world.player()->getLineTicks(), 0);
    world.advance(0.2);
    // A count above 0 proves that the line is past its first tick, so the next tap must count.
    const int ticksBefore = world.player()->getLineTicks();
    ASSERT_GT(ticksBefore, 0);
    world.runner->tap({320, 568});
    // The cut comes with the next tick, at most about six frames away, not at the moment of the
    // tap.
    EXPECT_NEAR(framesUntilNextLine(), 6, 1);
    EXPECT_EQ(world.player()->getLineIndex(), 2);
}

// At a computer the Enter key does what a finger does: pressed and let go it cuts the line
// short; held, it runs the lines on, and letting go after that cuts nothing.
TEST_F(FieldViewsEventPlayer, TheEnterKeyCutsALineShortAndHeldRunsTheLinesOn) {
    ASSERT_TRUE(FieldEventStarter::showEvent(world.field(), "ev01", 0));
    framesUntilFirstLine();
    world.advance(0.2);
    // Down and up with no frame between is too short to be a hold, so it acts as a tap.
    world.runner->holdEnterKey(true);
    world.runner->holdEnterKey(false);
    EXPECT_NEAR(framesUntilNextLine(), 6, 1);
    ASSERT_EQ(world.player()->getLineIndex(), 1);

    world.runner->holdEnterKey(true);
    world.advance(2);
    EXPECT_TRUE(world.player()->isRunningOn());
    EXPECT_GE(world.player()->getLineIndex(), 5);
    world.runner->holdEnterKey(false);
    const int line = world.player()->getLineIndex();
    // Nine frames hold at least one tick, which is when a release wrongly taken for a tap would
    // change the line.
    world.advance(0.15);
    EXPECT_EQ(world.player()->getLineIndex(), line) << "the end of a hold is no tap";
}

TEST_F(FieldViewsEventPlayer, PausedLineNeverAdvancesUntilReleased) {
    ASSERT_TRUE(FieldEventStarter::showEvent(world.field(), "ev01", 0));
    framesUntilFirstLine();
    world.player()->pauseEvent(true);
    world.advance(30);
    EXPECT_EQ(world.player()->getLineIndex(), 0);
    world.player()->pauseEvent(false);
    world.advance(5);
    EXPECT_EQ(world.player()->getLineIndex(), 1);
}

TEST_F(FieldViewsEventPlayer, ActorsAppearMoveAndChangeFacesAtTheirLines) {
    // A new player's save does not offer ev02, and showEvent would refuse it.
    world.save().availableEventIDList.insert("ev02");
    ASSERT_TRUE(FieldEventStarter::showEvent(world.field(), "ev02", 0));
    framesUntilFirstLine();
    const std::vector<FieldEventSprite*> actors = world.player()->getSprites();
    ASSERT_EQ(actors.size(), 3u);
    FieldEventSprite* zabbo = actors[0];
    FieldEventSprite* police = actors[2];
    EXPECT_TRUE(zabbo->isVisible());
    EXPECT_FALSE(police->isVisible());  // it has an appear action

    tapUntilLine(2);
    ASSERT_EQ(world.player()->getLineIndex(), 2);
    EXPECT_TRUE(police->isVisible());
    EXPECT_GT(police->getPositionX(), 440);  // still sliding in from the right
    // Gives the slide time to end, so that the resting place can be compared exactly.
    world.advance(0.5);
    EXPECT_FLOAT_EQ(police->getPositionX(), 440);
    EXPECT_FLOAT_EQ(police->getPositionY(), 230);

    EXPECT_EQ(zabbo->getImageIndex(), 0);
    tapUntilLine(4);
    EXPECT_EQ(zabbo->getImageIndex(), 1);
}

TEST_F(FieldViewsEventPlayer, EndHidesThePlayerClearsItAndTellsTheFieldOnce) {
    ASSERT_TRUE(FieldEventStarter::showEvent(world.field(), "ev01", 0));
    framesUntilFirstLine();
    // The 15 lines have the indexes 0 to 14, so asking for 15 taps past the last one and ends the
    // event.
    tapUntilLine(15);
    EXPECT_EQ(recorder.ended, std::vector<std::string>{"ev01"});
    EXPECT_FALSE(world.player()->isVisible());
    EXPECT_TRUE(world.player()->getSprites().empty());
    EXPECT_EQ(world.player()->getLineCount(), 0);
    EXPECT_EQ(world.player()->getShownText(), "");
    // A late tap on the finished player must not report the end a second time.
    world.runner->tap({320, 568});
    world.advance(1);
    EXPECT_EQ(recorder.ended.size(), 1u);
}

// The sign in the panel's corner bobs exactly while a tap would take the player on: not
// before the first line, not in a line's first tick, not while paused or while a held touch
// runs the lines on, and not once the event is over.
TEST_F(FieldViewsEventPlayer, TheTapSignBobsWhileATapWouldMoveOnAndHidesOtherwise) {
    FieldEventMainLayer* player = world.player();
    TapWaitSign* sign = player->getWaitSign();
    // Both are needed: the sign may be told to wait and yet be hidden, or the other way round.
    const auto shown = [&] { return sign->isWaiting() && sign->isVisible(); };
    // Taken before the event starts, while the sign is still, as the measure for the bob and for
    // its return at the end.
    const float rest = sign->getPositionY();
    ASSERT_TRUE(FieldEventStarter::showEvent(world.field(), "ev01", 0));
    EXPECT_FALSE(shown()) << "before the first line";
    framesUntilFirstLine();
    EXPECT_FALSE(shown()) << "the first tick of a line";
    world.advance(0.15);
    ASSERT_TRUE(shown());
    // It bobs below its place and back.
    float lowest = rest;
    for (int frame = 0; frame < 60; ++frame) {
        world.runner->stepFrame();
        lowest = std::min(lowest, sign->getPositionY());
    }
    // Half the distance is enough, because sampling once a frame need not catch the lowest point.
    EXPECT_LT(lowest, rest - TapWaitSign::kBobDistance / 2);

    world.runner->tap({320, 568});
    framesUntilNextLine();
    EXPECT_FALSE(shown()) << "the new line's first tick";
    world.advance(0.15);
    EXPECT_TRUE(shown());

    player->pauseEvent(true);
    EXPECT_FALSE(shown()) << "paused";
    player->pauseEvent(false);
    // One tick after the release, since the sign is not expected back at once.
    world.advance(0.1);
    EXPECT_TRUE(shown());

    // Began without Ended keeps the finger down; half a second makes it a hold that runs the lines
    // on.
    world.runner->touch(engine::TouchPhase::Began, {320, 568});
    world.advance(0.5);
    EXPECT_TRUE(player->isRunningOn());
    EXPECT_FALSE(shown()) << "running on";
    world.runner->touch(engine::TouchPhase::Ended, {320, 568});
    world.advance(0.2);
    EXPECT_TRUE(shown());

    player->finishEvent();
    EXPECT_FALSE(shown()) << "over";
    // Finishing in the middle of a bob must put the sign back, or the next event would start from
    // a shifted place.
    EXPECT_FLOAT_EQ(sign->getPositionY(), rest);
}

TEST_F(FieldViewsEventPlayer, WhilePlayingTheFieldBelowHearsNoTouch) {
    int fieldTouches = 0;
    engine::EventListenerTouchOneByOne* fieldListener =
        engine::EventListenerTouchOneByOne::create();
    fieldListener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        ++fieldTouches;
        return true;
    };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(
        fieldListener, world.field());

    ASSERT_TRUE(FieldEventStarter::showEvent(world.field(), "ev01", 0));
    framesUntilFirstLine();
    world.runner->tap({100, 100});
    EXPECT_EQ(fieldTouches, 0);

    world.player()->finishEvent();
    // The same tap now arrives, which shows that the zero above came from the player holding
    // touches back and not from a deaf listener.
    world.runner->tap({100, 100});
    EXPECT_EQ(fieldTouches, 1);
}

}  // namespace
