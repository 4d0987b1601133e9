/*
 * Checks how ready prizes are announced, paid and shown. AnnouncingField plays the field's part:
 * it asks FieldPrizeAnnouncer for the next ready prize, and a tap on the view comes back to it,
 * closes that view and asks again. The tests put ids into the save data's ready list, start the
 * chain with checkNewPrize() and then read the save data, the view's children and the recorded
 * ids. The story test also starts an event, to see that it waits behind an announcement.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GamePrizeData.h"
#include "data/MainData.h"
#include "engine/core/Scene.h"
#include "save/SaveData.h"
#include "scenes/field/FieldEventMainLayer.h"
#include "scenes/field/FieldEventStarter.h"
#include "scenes/field/FieldPrizeAnnouncer.h"
#include "scenes/field/FieldPrizeGetView.h"
#include "scenes/field/FieldPrizeGetViewDelegate.h"
#include "scenes/field/FieldUseItemPanelLayer.h"
#include "scenes/field/UsableItemView.h"
#include "scenes/fieldviews/FieldViewsWorld.h"

namespace {

// Stands for the field: a tapped announcement closes and the next ready prize follows.
class AnnouncingField : public FieldPrizeGetViewDelegate {
  public:
    explicit AnnouncingField(engine::Node* field) : field_(field) {}

    // A null result means that nothing was announced, and nothing is recorded. Passing itself as
    // the delegate is what brings the view's tap back to this object.
    void checkNewPrize() {
        if (GamePrizeData* prize = FieldPrizeAnnouncer::checkNewPrize(field_, this)) {
            announced.push_back(prize->serialId);
        }
    }
    // The old view is closed before the next prize is looked for. closePrizeView is given only the
    // field, so it couldn't be told which of two views was tapped.
    void FieldPrizeGetViewOnTupView(int) override {
        FieldPrizeAnnouncer::closePrizeView(field_);
        checkNewPrize();
    }

    std::vector<std::string> announced;

  private:
    engine::Node* field_;
};

class FieldViewsPrize : public ::testing::Test {
  protected:
    // Gives null when nothing is under the view's tag, which the tests use as the sign that no
    // prize is shown.
    FieldPrizeGetView* shownView() const {
        return dynamic_cast<FieldPrizeGetView*>(
            world.field()->getChildByTag(FieldPrizeAnnouncer::kViewTag));
    }

    FieldViewsWorld world;
    // Initialised from the world, so it must stay declared after it.
    AnnouncingField field{world.field()};
};

TEST_F(FieldViewsPrize, ReadyPrizesAreAnnouncedOneAtATimeInTableOrderAndPaid) {
    SaveData& save = world.save();
    // The ready list is a set and sorts "a01" first, so getting "e01" first proves that the prize
    // table decides the order.
    save.readyPrizeIDList = {"a01", "e01"};  // "e01" comes first in the prize table
    const int coins = save.getSyscoinNum();

    field.checkNewPrize();
    ASSERT_EQ(field.announced, std::vector<std::string>{"e01"});
    // The id moves from the ready to the achieved list and the 50 coins are paid at the
    // announcement, before any tap.
    EXPECT_EQ(save.readyPrizeIDList, std::set<std::string>{"a01"});
    EXPECT_EQ(save.achievedPrizeIDList, std::set<std::string>{"e01"});
    EXPECT_EQ(save.getSyscoinNum(), coins + 50);
    ASSERT_NE(shownView(), nullptr);
    EXPECT_TRUE(shownView()->isVisible());

    world.advance(1);
    EXPECT_EQ(field.announced.size(), 1u);  // the second waits for the tap
    world.runner->tap({320, 100});
    EXPECT_EQ(field.announced, (std::vector<std::string>{"e01", "a01"}));
    EXPECT_EQ(save.getSyscoinNum(), coins + 100);
    EXPECT_TRUE(save.readyPrizeIDList.empty());

    // With the ready list empty, the tap only closes the view and no third announcement follows.
    world.runner->tap({320, 100});
    EXPECT_EQ(shownView(), nullptr);
    EXPECT_EQ(field.announced.size(), 2u);
}

TEST_F(FieldViewsPrize, RewardsOfCoinsStaminaAndItemsReachTheSaveDataAndTheLabels) {
    SaveData& save = world.save();
    save.staminaCurrentPoint = 40;
    save.staminaMaxPoint = 100;
    FieldUseItemPanelLayer* panel = FieldUseItemPanelLayer::create();
    panel->initView();
    // The announcer finds the panel by this tag on the field, which lets it refresh the item count
    // when a prize gives an item.
    world.field()->addChild(panel, FieldPrizeAnnouncer::kItemPanelTag,
                            FieldPrizeAnnouncer::kItemPanelTag);

    save.readyPrizeIDList = {"b04"};  // 400 coins and 10 stamina
    field.checkNewPrize();
    // The 10 stamina raise the maximum from 100 to 110 and the current value from 40 to 50.
    EXPECT_EQ(save.staminaMaxPoint, 110);
    EXPECT_EQ(save.staminaCurrentPoint, 50);
    EXPECT_NE(shownView()->getChildByTag(FieldPrizeGetView::kCoinLabelTag), nullptr);
    EXPECT_NE(shownView()->getChildByTag(FieldPrizeGetView::kStaminaLabelTag), nullptr);
    // Closes the first announcement while nothing is ready, so the next prize is shown only by the
    // explicit check below.
    world.runner->tap({320, 100});

    save.readyPrizeIDList = {"e03"};  // 100 coins and one more "i3"
    const int owned = save.getUsableItem("i3")->count;
    field.checkNewPrize();
    EXPECT_EQ(save.getUsableItem("i3")->count, owned + 1);
    // A label is made only for a reward the prize has: this one has no stamina, so its label is
    // absent.
    EXPECT_EQ(shownView()->getChildByTag(FieldPrizeGetView::kStaminaLabelTag), nullptr);
    for (size_t i = 0; i < panel->getItemIds().size(); ++i) {
        if (panel->getItemIds()[i] == "i3") {
            EXPECT_EQ(panel->getItemViews()[i]->getCountText(), std::to_string(owned + 1));
        }
    }
}

TEST_F(FieldViewsPrize, APrizeWithoutCoinsOrStaminaShowsOnlyItsPanelAndCaption) {
    GamePrizeData plain;
    plain.serialId = "t01";
    plain.title = "plain";
    // The table holds a pointer to this local prize, so the entry must be gone before the test
    // returns.
    world.master().prizes.push_back(&plain);
    world.save().readyPrizeIDList = {"t01"};
    const int coins = world.save().getSyscoinNum();
    field.checkNewPrize();
    // Taken out before the first ASSERT, since a failing one returns at once and would leave the
    // table pointing at a dead object.
    world.master().prizes.pop_back();
    ASSERT_EQ(field.announced, std::vector<std::string>{"t01"});
    EXPECT_EQ(world.save().getSyscoinNum(), coins);
    EXPECT_NE(shownView()->getChildByTag(FieldPrizeGetView::kPanelTag), nullptr);
    EXPECT_NE(shownView()->getChildByTag(FieldPrizeGetView::kCaptionTag), nullptr);
    EXPECT_EQ(shownView()->getChildByTag(FieldPrizeGetView::kCoinLabelTag), nullptr);
    EXPECT_EQ(shownView()->getChildByTag(FieldPrizeGetView::kStaminaLabelTag), nullptr);
}

TEST_F(FieldViewsPrize, TheStoryHoldsStillWhileAPrizeIsShown) {
    ASSERT_TRUE(FieldEventStarter::showEvent(world.field(), "ev01", 0));
    // The event doesn't play at once after showEvent; by 1.1 seconds it does.
    world.advance(1.1);
    ASSERT_TRUE(world.player()->isPlayingNow());
    world.save().readyPrizeIDList = {"a01"};
    field.checkNewPrize();
    world.advance(20);
    EXPECT_EQ(world.player()->getLineIndex(), 0);

    world.runner->tap({320, 100});  // the announcement is in front: it takes the tap
    EXPECT_EQ(shownView(), nullptr);
    EXPECT_FALSE(world.player()->isPause());
    world.advance(5);
    EXPECT_EQ(world.player()->getLineIndex(), 1);
}

TEST_F(FieldViewsPrize, ThePanelSlidesInFromTheRightAndFlashesOnce) {
    world.save().readyPrizeIDList = {"a01"};
    field.checkNewPrize();
    engine::Node* panel = shownView()->getChildByTag(FieldPrizeGetView::kPanelTag);
    engine::Node* flash = shownView()->getChildByTag(FieldPrizeGetView::kFlashTag);
    const engine::Vec2 place = shownView()->getPanelPosition();
    EXPECT_EQ(place, engine::Vec2(10, 458));
    // The panel starts beyond x 610, that is 10 + 600, and must reach its place within 0.51
    // seconds. The flash is visible on arrival and gone 0.2 seconds later.
    EXPECT_GT(panel->getPositionX(), place.x + 600);
    world.advance(0.51);
    EXPECT_EQ(panel->getPosition(), place);
    EXPECT_TRUE(flash->isVisible());
    world.advance(0.2);
    EXPECT_FALSE(flash->isVisible());
}

}  // namespace
