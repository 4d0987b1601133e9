/*
 * Checks what using an item does to the save data and to the views on the field. The fixture hangs
 * an item panel, a comment feed and a stamina dialog on a bare field node, because
 * FieldItemUser::useItem is handed only that node and the item's view. Tests call use(), then
 * compare stamina and item counts in the save data with what the labels show. Taps and virtual
 * time go through the world's runner, so the dialog's timing can be stepped exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "save/SaveData.h"
#include "scenes/field/FieldItemUser.h"
#include "scenes/field/FieldParamUpDialog.h"
#include "scenes/field/FieldUseItemPanelLayer.h"
#include "scenes/field/FieldUseItemPanelLayerDelegate.h"
#include "scenes/field/UsableItemView.h"
#include "scenes/fieldviews/FieldViewsWorld.h"
#include "ui/FieldCommentPastLayer.h"
#include "ui/GameSysCommentView.h"
#include "ui/ModalLayerDelegate.h"
#include "ui/NumberFormat.h"
#include "util/LocalizedString.h"

namespace {

// Stands for the field: remembers taps on the panel and closes the dialog it is asked about.
class ItemField : public FieldUseItemPanelLayerDelegate, public ModalLayerDelegate {
  public:
    void FieldUseItemPanelLayerOnTupItem(const std::string& itemId, engine::Node*) override {
        tapped.push_back(itemId);
    }
    // Each pair holds the button first and the dialog's tag second, the order in which the
    // celebration test compares them.
    bool ModalLayerOnTupButton(int button, int dialogTag) override {
        answered.push_back({button, dialogTag});
        return true;
    }
    std::vector<std::string> tapped;
    std::vector<std::pair<int, int>> answered;
};

class FieldViewsItem : public ::testing::Test {
  protected:
    // The world is a member, so the game is already launched when this body creates its nodes.
    FieldViewsItem() {
        panel = FieldUseItemPanelLayer::create();
        panel->setDelegate(&field);
        panel->initView();
        world.field()->addChild(panel, FieldItemUser::kItemPanelTag, FieldItemUser::kItemPanelTag);
        feed = FieldCommentPastLayer::create();
        world.field()->addChild(feed, FieldItemUser::kCommentTag, FieldItemUser::kCommentTag);
        dialog = FieldParamUpDialog::create();
        dialog->initView();
        dialog->setDelegate(&field);
        world.field()->addChild(dialog, FieldItemUser::kParamUpTag, FieldItemUser::kParamUpTag);
        // 40 of 100 leaves room for a recovery to be seen in full: "i1" brings it to 65 without
        // touching the maximum.
        world.save().staminaCurrentPoint = 40;
        world.save().staminaMaxPoint = 100;
    }

    // Returns useItem's own result, the number of objects the field is asked to place; the tests
    // expect 0 for a recovery. An id the panel doesn't list is passed on with a null view.
    int use(const std::string& id, int fieldObjects = 0, bool areaKnown = true) {
        return FieldItemUser::useItem(world.field(), id, viewOf(id), fieldObjects, areaKnown);
    }
    // The panel's ids and views are parallel lists, so the index of an id is also the index of its
    // view.
    UsableItemView* viewOf(const std::string& id) const {
        for (size_t i = 0; i < panel->getItemIds().size(); ++i) {
            if (panel->getItemIds()[i] == id) return panel->getItemViews()[i];
        }
        return nullptr;
    }
    // The item must exist in the save data, as the result of the lookup is dereferenced unchecked.
    int count(const std::string& id) { return world.save().getUsableItem(id)->count; }
    // The newest comment is at the back of the feed, and its text is the child with tag 1. An
    // empty feed gives an empty string, so a missing comment fails the comparison instead of
    // crashing.
    std::string lastComment() const {
        if (feed->getCommentViews().empty()) return "";
        return static_cast<engine::Label*>(feed->getCommentViews().back()->getChildByTag(1))
            ->getString();
    }
    std::string lineOf(int tag) const {
        return static_cast<engine::Label*>(dialog->getChildByTag(tag))->getString();
    }

    FieldViewsWorld world;
    ItemField field;
    FieldUseItemPanelLayer* panel = nullptr;
    FieldCommentPastLayer* feed = nullptr;
    FieldParamUpDialog* dialog = nullptr;
};

TEST_F(FieldViewsItem, PanelListsTheOwnedFieldItemsInOrderAndATapNamesTheItem) {
    // The first-run items: i1..i6, w1, g1; only i1..i4 are used on the field.
    EXPECT_EQ(panel->getItemIds(), (std::vector<std::string>{"i1", "i2", "i3", "i4"}));
    // "i3" has index 2 and stands at x 200, so places are 100 apart and a tap at x 250 lands
    // inside the third one.
    EXPECT_EQ(viewOf("i3")->getPosition(), engine::Vec2(200, 0));
    world.runner->tap({250, 50});
    EXPECT_EQ(field.tapped, std::vector<std::string>{"i3"});
}

// 40 + 25 gives 65, and the single "i1" is spent. The second use must leave stamina alone because
// the count is 0, and the third must keep "i2" because stamina is already at its maximum.
TEST_F(FieldViewsItem, RecoveryRaisesStaminaAndUsesOneButNotAtFullStamina) {
    EXPECT_EQ(use("i1"), 0);
    EXPECT_EQ(world.save().staminaCurrentPoint, 65);
    EXPECT_EQ(count("i1"), 0);
    EXPECT_EQ(viewOf("i1")->getCountText(), "0");
    EXPECT_NE(lastComment().find("Yakitori"), std::string::npos);

    use("i1");  // none left: nothing happens
    EXPECT_EQ(world.save().staminaCurrentPoint, 65);

    world.save().staminaCurrentPoint = 100;
    use("i2");
    EXPECT_EQ(count("i2"), 1);
    EXPECT_EQ(lastComment(), LocalizedString("UseItemErrorStaminaMax", ""));
}

// With 10 objects on the field the mallet returns 0 and isn't spent. With 8 it asks for 5 and is
// spent, although fewer than 5 may fit.
TEST_F(FieldViewsItem, MalletAsksForItsObjectsUnlessTheFieldIsFull) {
    EXPECT_EQ(use("i4", 10), 0);
    EXPECT_EQ(count("i4"), 1);
    EXPECT_EQ(use("i4", 8), 5);  // the field places only as many as fit
    EXPECT_EQ(count("i4"), 0);
}

// Both kinds of item are tried, recovery and maximum-up, since each must keep its count and change
// no stamina.
TEST_F(FieldViewsItem, NothingIsUsedBeforeTheAreaIsKnown) {
    use("i1", 0, false);
    use("i3", 0, false);
    EXPECT_EQ(count("i1"), 1);
    EXPECT_EQ(count("i3"), 1);
    EXPECT_EQ(world.save().staminaMaxPoint, 100);
}

TEST_F(FieldViewsItem, MaximumStaminaUpIsCelebratedAndClosesOnlyAfterItsNumbers) {
    use("i3");  // +3
    EXPECT_EQ(world.save().staminaMaxPoint, 103);
    EXPECT_EQ(world.save().staminaCurrentPoint, 43);
    ASSERT_TRUE(dialog->isVisible());
    // Tags 2001 and 2002 carry the old and new maximum, 2004 and 2005 the old and new current
    // value. The item raises both by 3, so 100 becomes 103 and 40 becomes 43.
    EXPECT_EQ(lineOf(2001), NumberFormat::format(LocalizedString("FieldHpMaxUpTxt2", ""), {100}));
    EXPECT_EQ(lineOf(2002), NumberFormat::format(LocalizedString("FieldHpMaxUpTxt3", ""), {103}));
    EXPECT_EQ(lineOf(2004), NumberFormat::format(LocalizedString("FieldHpCurUpTxt2", ""), {40}));
    EXPECT_EQ(lineOf(2005), NumberFormat::format(LocalizedString("FieldHpCurUpTxt3", ""), {43}));
    EXPECT_FALSE(dialog->getChildByTag(FieldParamUpDialog::kNewMaxTag)->isVisible());

    world.advance(0.6);
    EXPECT_TRUE(dialog->getChildByTag(FieldParamUpDialog::kNewMaxTag)->isVisible());
    world.runner->tap({320, 568});
    EXPECT_TRUE(dialog->isVisible());  // not yet closable
    // About 2.6 seconds have now passed since the item was used, and the same tap that was ignored
    // at 0.6 closes the dialog.
    world.advance(2.0);
    world.runner->tap({320, 568});
    EXPECT_FALSE(dialog->isVisible());
    // A single entry shows that the early tap never reached the delegate.
    EXPECT_EQ(field.answered, (std::vector<std::pair<int, int>>{{0, FieldItemUser::kParamUpTag}}));

    // A second one starts over: closing waits for its numbers again.
    world.save().getUsableItem("i3")->count = 1;
    // The same dialog node is used again, so its waiting time has to be reset. Taps at once and
    // after 1.0 second are ignored; the one after 1.0 + 1.6 seconds closes it.
    use("i3");
    world.runner->tap({320, 568});
    world.advance(1.0);
    world.runner->tap({320, 568});
    EXPECT_TRUE(dialog->isVisible());
    world.advance(1.6);
    world.runner->tap({320, 568});
    EXPECT_FALSE(dialog->isVisible());
}

}  // namespace
