/*
 * Completes sets of fragments before a visit to the shop and follows the announcements that greet
 * the player. completeSet leaves the ids waiting in the save data; entering the shop takes them
 * from there, opens a dialog for the first and queues the others. A dialog runs its animation in
 * control steps, and only a tap after its end brings the next one or frees the shop. Announcements
 * still queued when the player leaves go back to the save data for the next visit.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/ItemData.h"
#include "data/MainData.h"
#include "engine/nodes/Label.h"
#include "save/SaveData.h"
#include "scenes/shop/ShopNewItemDialog.h"
#include "scenes/shop/ShopScene.h"
#include "scenes/shop/ShopTestWorld.h"
#include "ui/BaseCommentLayer.h"
#include "ui/NumberFormat.h"
#include "util/LocalizedString.h"

namespace {

// The title is a layer of its own with the label inside it, hence the two lookups. Neither is
// checked, so the tag has to exist in the dialog.
std::string titleOf(ShopNewItemDialog* dialog, int tag) {
    return static_cast<engine::Label*>(
               dialog->getChildByTag(tag)->getChildByTag(BaseCommentLayer::kLabelTag))
        ->getString();
}

// Unlike a title, this text is a label directly under the dialog.
std::string textOf(ShopNewItemDialog* dialog, int tag) {
    return static_cast<engine::Label*>(dialog->getChildByTag(tag))->getString();
}

// Collects the last fragment of a set elsewhere, as the dust-throwing game does.
void completeSet(ShopTestWorld& world, const std::string& fragmentId) {
    // One short of the 20 that make a set, so that the single fragment added below completes it.
    world.hold(fragmentId, 19);
    const ItemData* fragment = world.app.mainData->getItemDataBySerialId(fragmentId);
    ASSERT_TRUE(world.save().addUsableItem(world.save().getUsableItem(fragmentId), 1, fragment));
}

// "k3" is completed first and yet "k1" is announced first: the waiting ids are kept in a std::set,
// which orders them by id and not by time.
TEST(ShopNewItem, TwoSetsCompletedBeforeAVisitAreAnnouncedOneAfterTheOther) {
    ShopTestWorld world;
    completeSet(world, "k3");
    completeSet(world, "k1");
    ShopScene* shop = world.enterShop();
    // Entering takes both ids out of the save data at once. One is already in the open dialog, so
    // the queue holds just the other.
    EXPECT_TRUE(world.save().readyItemIDList.empty());
    ASSERT_EQ(shop->getNewItemQueue().size(), 1u);
    EXPECT_EQ(shop->getNewItemQueue().front()->serialId, "k3");
    // The released weapons are on the shelf; the fragments have left it.
    EXPECT_NE(world.tile("w8"), nullptr);
    EXPECT_NE(world.tile("w10"), nullptr);
    EXPECT_EQ(world.tile("k1"), nullptr);

    ShopNewItemDialog* first = shop->getNewItemDialog();
    ASSERT_NE(first, nullptr);
    const MainData& master = *world.app.mainData;
    EXPECT_EQ(titleOf(first, ShopNewItemDialog::kFromTitleTag),
              NumberFormat::formatWords(LocalizedString("ShopKakeraCollected", ""),
                                        {master.getItemDataBySerialId("k1")->localizedName()}));
    // Twenty fragments turn into one weapon, hence the counts 20 and 1.
    EXPECT_EQ(textOf(first, ShopNewItemDialog::kFromCountTag),
              NumberFormat::format(LocalizedString("ShopKakeraViewCount", ""), {20}));
    EXPECT_EQ(textOf(first, ShopNewItemDialog::kToCountTag),
              NumberFormat::format(LocalizedString("ShopKakeraViewCount", ""), {1}));
    EXPECT_FALSE(first->getChildByTag(ShopNewItemDialog::kToPictureTag)->isVisible());

    // A tap while the animation runs is held, and nothing behind the dialog hears it.
    world.runner.tap({320, 568});
    EXPECT_EQ(shop->getNewItemDialog(), first);
    // The coins stay at 200, which shows that the dialog keeps the tap from the buy button behind
    // it.
    world.tapButton(ShopScene::kTagBuyButton);
    EXPECT_EQ(world.save().getSyscoinNum(), 200);

    // After the first phase the weapon shows in the flash, then the animation settles.
    world.steps(20);
    // Twenty steps are past the first phase but not at the end; twelve more finish the animation.
    EXPECT_FALSE(first->isInFirstPhase());
    EXPECT_TRUE(first->getChildByTag(ShopNewItemDialog::kToPictureTag)->isVisible());
    EXPECT_FALSE(first->getChildByTag(ShopNewItemDialog::kFromPictureTag)->isVisible());
    world.steps(12);
    ASSERT_TRUE(first->isAnimationFinished());
    EXPECT_FALSE(first->getChildByTag(ShopNewItemDialog::kFlashTag)->isVisible());

    world.runner.tap({320, 568});
    ShopNewItemDialog* second = shop->getNewItemDialog();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(titleOf(second, ShopNewItemDialog::kFromTitleTag),
              NumberFormat::formatWords(LocalizedString("ShopKakeraCollected", ""),
                                        {master.getItemDataBySerialId("k3")->localizedName()}));
    EXPECT_TRUE(shop->getNewItemQueue().empty());
    // More than the 32 steps the first dialog needed, so the next tap closes this one.
    world.steps(35);
    world.runner.tap({320, 568});
    EXPECT_EQ(shop->getNewItemDialog(), nullptr);

    // The shop is free again.
    world.select("1");
    world.tapButton(ShopScene::kTagBuyButton);
    // The same button works now: the entry "1" costs 150 of the 200 coins.
    EXPECT_EQ(world.save().getSyscoinNum(), 50);
}

// Nineteen fragments are one short of a set, so nothing is announced and the fragment keeps its
// tile.
TEST(ShopNewItem, AVisitWithNothingCompletedShowsNoAnnouncement) {
    ShopTestWorld world;
    world.hold("k2", 19);
    ShopScene* shop = world.enterShop();
    EXPECT_EQ(shop->getNewItemDialog(), nullptr);
    EXPECT_NE(world.tile("k2"), nullptr);
}

}  // namespace

namespace {

TEST(ShopNewItem, LeavingDuringTheFirstOfTwoAnnouncementsKeepsTheSecondForTheNextVisit) {
    ShopTestWorld world;
    completeSet(world, "k1");
    completeSet(world, "k3");
    world.enterShop();
    // Pressed while the first animation is running: the back key leaves the shop even then,
    // whereas a tap is held.
    world.runner.pressBack();
    world.runner.advance(1.0);
    // "k1" counts as announced once its dialog has opened, even if it was cut short. Only "k3",
    // which was still queued, returns.
    EXPECT_EQ(world.save().readyItemIDList, std::set<std::string>{"k3"});

    ShopScene* again = world.enterShop();
    ASSERT_NE(again->getNewItemDialog(), nullptr);
    // The one id left goes straight into the dialog, so neither the save data nor the queue keeps
    // anything.
    EXPECT_TRUE(world.save().readyItemIDList.empty());
    EXPECT_TRUE(again->getNewItemQueue().empty());
}

}  // namespace
