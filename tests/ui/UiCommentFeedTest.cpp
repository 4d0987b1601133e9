/*
 * Tests the comment feeds, which show short-lived text bubbles, and the fixed comment panel. A
 * test builds a feed with addFeed, adds bubbles and reads them back through getCommentViews,
 * oldest first. Two clocks drive them apart from each other: feed->action() counts a bubble's life
 * down in steps, while runner_ advances frames and so the rising movement. A test that wants both
 * must call both.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/BaseCommentLayer.h"
#include "ui/FieldCommentPastLayer.h"
#include "ui/GameSysCommentView.h"
#include "ui/MainGameCommentPasteLayer.h"
#include "ui/UiTestWorld.h"

using engine::Vec2;

namespace {

const std::string kLongText =
    "Thirty coins for a clean throw, and the clean rate of the town rises by a whole point";

// The lines put together again with one space at each break: the text itself when every
// break fell on a space.
std::string joinedAtSpaces(const std::vector<std::string>& lines) {
    // The separator goes in only once something has been joined, so {"a b", "c"} gives "a b c"
    // with no leading space. A break inside a word would put a space there that the source text
    // lacks, and the comparison would fail.
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : " ") + line;
    return joined;
}

class UiCommentFeedTest : public UiTestWorld {
  protected:
    // The default feed places its bubbles itself. Tests that choose a bubble's point, size and
    // font size ask for MainGameCommentPasteLayer instead.
    template <class Feed = FieldCommentPastLayer>
    Feed* addFeed() {
        Feed* feed = Feed::create();
        // With the anchor at the lower left corner, the position below is that corner and not the
        // feed's centre.
        feed->setAnchorPoint({0, 0});
        feed->setContentSize({640, 480});
        feed->setPosition(0, 600);
        feed->initView();
        scene()->addChild(feed, 8, 8);
        return feed;
    }

    // The cast is unchecked, so the view must already hold its label under kLabelTag.
    static engine::Label* labelOf(GameSysCommentView* view) {
        return static_cast<engine::Label*>(view->getChildByTag(GameSysCommentView::kLabelTag));
    }
};

TEST_F(UiCommentFeedTest, TwoBubblesOfOneStepEachGetAnOffsetAndFinishTogetherOnTheEighthStep) {
    FieldCommentPastLayer* feed = addFeed();
    feed->addCommentView("first", 8, 10);
    feed->addCommentView("second", 8, 10);
    // ASSERT rather than EXPECT, because the lines below index into the list and must not run on a
    // shorter one.
    ASSERT_EQ(feed->getCommentViews().size(), 2u);
    GameSysCommentView* first = feed->getCommentViews()[0];
    EXPECT_EQ(labelOf(first)->getString(), "first");
    EXPECT_EQ(labelOf(feed->getCommentViews()[1])->getString(), "second");
    for (GameSysCommentView* view : feed->getCommentViews()) {
        EXPECT_EQ(view->getParent(), feed);
        EXPECT_TRUE(view->isVisible());
    }
    // The newer bubble takes its offset; the older one moved up out of its way.
    GameSysCommentView* second = feed->getCommentViews()[1];
    Vec2 offset = second->getPosition();
    // Each offset is a multiple of 10 from 0 to 40, so there are five possible values per axis.
    // The draw is random, which is why the test checks the range and the grid and not one
    // position.
    EXPECT_EQ(static_cast<int>(offset.x) % 10, 0);
    EXPECT_EQ(static_cast<int>(offset.y) % 10, 0);
    EXPECT_GE(offset.x, 0);
    EXPECT_LE(offset.x, 40);
    EXPECT_GE(offset.y, 0);
    EXPECT_LE(offset.y, 40);
    // The comparison is strict: the older bubble's bottom edge must lie above the newer one's top
    // edge, not level with it.
    EXPECT_GT(first->getBoundingBox().getMinY(), second->getBoundingBox().getMaxY());
    // Runs steps 1 to 7, one short of the lifetime of 8, so both bubbles must still be there
    // afterwards.
    for (int step = 1; step < 8; ++step) {
        feed->action();
        runner_.stepFrame();
    }
    EXPECT_EQ(feed->getCommentViews().size(), 2u);
    EXPECT_EQ(feed->getChildrenCount(), 2u);
    // The eighth step removes the bubbles from the list and from the feed's children within the
    // call itself, as no frame is run before the checks.
    feed->action();
    EXPECT_TRUE(feed->getCommentViews().empty());
    EXPECT_EQ(feed->getChildrenCount(), 0u);
}

TEST_F(UiCommentFeedTest, BubblesLeaveInTheOrderTheyCameAndAPausedFeedKeepsThem) {
    FieldCommentPastLayer* feed = addFeed();
    feed->addCommentView("older", 8, 10);
    feed->action();
    feed->action();
    feed->addCommentView("newer", 8, 10);
    // The scene pauses: time passes, no control steps.
    runner_.advance(3);
    ASSERT_EQ(feed->getCommentViews().size(), 2u);
    // The older bubble has had 2 steps already, so 6 more make its 8 and it leaves. The newer one
    // has had 6 by then and needs the 2 steps that follow.
    for (int step = 0; step < 6; ++step) feed->action();
    ASSERT_EQ(feed->getCommentViews().size(), 1u);
    EXPECT_EQ(labelOf(feed->getCommentViews()[0])->getString(), "newer");
    feed->action();
    feed->action();
    EXPECT_TRUE(feed->getCommentViews().empty());
}

TEST_F(UiCommentFeedTest, BubbleRisesByItsHeightOverItsLifetime) {
    FieldCommentPastLayer* feed = addFeed();
    feed->addCommentView("up", 8, 10);
    GameSysCommentView* view = feed->getCommentViews()[0];
    // Taken before any time passes, since the start includes a random offset and the rise can only
    // be measured from it.
    Vec2 start = view->getPosition();
    runner_.advance(0.4);
    EXPECT_GT(view->getPositionY(), start.y);
    // Halfway through, the bubble must lie strictly between its start and end, which rules out a
    // jump to either.
    EXPECT_LT(view->getPositionY(), start.y + 90);
    runner_.advance(0.4);
    // After 0.8 in all, the rise is exactly 90, the height of a bubble with short text, and the
    // random x is unchanged.
    EXPECT_EQ(view->getPosition(), start + Vec2(0, 90));
}

TEST_F(UiCommentFeedTest, LongTextWrapsAtSpacesAndTheBubbleGrowsToHoldIt) {
    FieldCommentPastLayer* feed = addFeed();
    feed->addCommentView("Short and sweet", 8, 10);
    feed->addCommentView(kLongText, 8, 10);
    GameSysCommentView* shortOne = feed->getCommentViews()[0];
    GameSysCommentView* longOne = feed->getCommentViews()[1];
    EXPECT_EQ(shortOne->getContentSize(), engine::Size(520, 90));
    EXPECT_EQ(labelOf(shortOne)->getPosition(), Vec2(260, 45));

    engine::Label* label = labelOf(longOne);
    // The wrap width leaves 20 free on each side of the 520 wide bubble, as the label is centred
    // at 260.
    EXPECT_FLOAT_EQ(label->getDimensions().width, 520 - 40);
    EXPECT_GT(label->getStringNumLines(), 2);
    // Equality shows both that no word was split and that no text was lost in wrapping.
    EXPECT_EQ(joinedAtSpaces(label->getLines()), kLongText);
    const engine::Size size = longOne->getContentSize();
    EXPECT_EQ(size.width, 520);
    EXPECT_GE(size.height, label->getContentSize().height);
    // Only the height grows with the text, so the label's centre stays at x 260 and its y follows
    // half the new height.
    EXPECT_EQ(label->getPosition(), Vec2(260, size.height / 2));
    engine::Node* frame = longOne->getChildByTag(GameSysCommentView::kFrameTag);
    EXPECT_FLOAT_EQ(frame->getBoundingBox().size.height, size.height);
}

TEST_F(UiCommentFeedTest, BubblesNeverOverlapWhileTheyRise) {
    auto* feed = addFeed<MainGameCommentPasteLayer>();
    const engine::Size placed(280, 60);
    // Reads the feed's current list on each call, so bubbles added or removed since the last call
    // are accounted for. Starting k at i + 1 compares each pair once and no bubble with itself.
    auto overlapping = [&] {
        const std::vector<GameSysCommentView*>& views = feed->getCommentViews();
        for (size_t i = 0; i < views.size(); ++i) {
            for (size_t k = i + 1; k < views.size(); ++k) {
                if (views[i]->getBoundingBox().intersectsRect(views[k]->getBoundingBox()))
                    return true;
            }
        }
        return false;
    };
    // Two lines said at one point at once, a third there a little later, and the feed's own
    // bubbles at their random offsets on top.
    feed->addCommentView("Look, some litter: Scrap paper!", 8, 10, Vec2(200, 300), placed, 20);
    feed->addCommentView("This one goes in the burnables bin!", 8, 10, Vec2(200, 300), placed, 20);
    // Checked before any frame runs: the two bubbles asked for at the same point must be apart as
    // soon as they are added.
    EXPECT_FALSE(overlapping());
    // Twelve steps are enough for the last bubbles to live out their 8, as they come in at step 4
    // and see steps 4 to 11.
    for (int step = 0; step < 12; ++step) {
        if (step == 3) {
            feed->addCommentView("That's the way!", 8, 10, Vec2(200, 300), placed, 20);
        }
        if (step == 4) {
            feed->addCommentView("Empty can - cleared away!", 8, 10);
            feed->addCommentView("Clean rate +0.1%", 8, 10);
        }
        // The check runs after every frame, not just once a step, to catch bubbles that would
        // cross while moving.
        for (int frame = 0; frame < 6; ++frame) {
            runner_.stepFrame();
            EXPECT_FALSE(overlapping()) << "step " << step << " frame " << frame;
        }
        feed->action();
    }
}

TEST_F(UiCommentFeedTest, PlacedBubbleStandsWhereAskedAtItsOwnSizeAndFont) {
    auto* feed = addFeed<MainGameCommentPasteLayer>();
    feed->addCommentView("Nice!", 8, 10, Vec2(123, 45), engine::Size(280, 60), 20);
    GameSysCommentView* view = feed->getCommentViews()[0];
    // A lone placed bubble gets no random offset. Only a neighbour in its way would give cause to
    // move it.
    EXPECT_EQ(view->getPosition(), Vec2(123, 45));
    EXPECT_EQ(view->getContentSize(), engine::Size(280, 60));
    EXPECT_FLOAT_EQ(labelOf(view)->getFontSize(), 20);
    engine::Node* frame = view->getChildByTag(GameSysCommentView::kFrameTag);
    EXPECT_FLOAT_EQ(frame->getBoundingBox().size.width, 280);
    EXPECT_FLOAT_EQ(frame->getBoundingBox().size.height, 60);
}

TEST_F(UiCommentFeedTest, RemovingTheFeedTakesItsLiveBubblesWithIt) {
    FieldCommentPastLayer* feed = addFeed();
    feed->addCommentView("left behind", 8, 10);
    GameSysCommentView* view = feed->getCommentViews()[0];
    // Holds the bubble past the removal of its feed, so that its parent and running state can
    // still be read. The release at the end balances this.
    view->retain();
    feed->removeFromParent();
    runner_.stepFrame();
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_FALSE(view->isRunning());
    view->release();
}

TEST_F(UiCommentFeedTest, CommentPanelTextHangsFromItsCornerAndGrowsDownwards) {
    BaseCommentLayer* panel = BaseCommentLayer::create();
    panel->setContentSize({640, 240});
    panel->initView("system/text_frame03.png", engine::Size(600, 220), Vec2(20, 220),
                    "fonts/keifont.ttf", 28, engine::Color3B(60, 60, 60));
    scene()->addChild(panel);
    panel->setInnerText(kLongText);
    auto* label = static_cast<engine::Label*>(panel->getChildByTag(BaseCommentLayer::kLabelTag));
    EXPECT_EQ(label->getPosition(), Vec2(20, 220));
    // Anchored at its top left corner, the label keeps its top edge at y 220 and further lines
    // extend it downwards.
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0, 1));
    EXPECT_FLOAT_EQ(label->getDimensions().width, 600);
    EXPECT_GT(label->getStringNumLines(), 1);
    EXPECT_EQ(joinedAtSpaces(label->getLines()), kLongText);
    EXPECT_EQ(label->getTextColor(), engine::Color4B(60, 60, 60, 255));
    engine::Node* frame = panel->getChildByTag(BaseCommentLayer::kFrameTag);
    // The frame fills the panel's 640 by 240, not the 600 by 220 given to initView for the text.
    EXPECT_FLOAT_EQ(frame->getBoundingBox().size.width, 640);
    EXPECT_FLOAT_EQ(frame->getBoundingBox().size.height, 240);
}

}  // namespace
