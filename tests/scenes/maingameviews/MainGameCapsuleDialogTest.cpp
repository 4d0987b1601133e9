/*
 * Drives the capsule result dialog on an otherwise empty stage, from the card's flight to the tap
 * that closes it. The fixture's open() makes the dialog's start-up calls in sequence, and the
 * tests then move the clock and look at its tagged children. Two counters raised by the reveal
 * handlers, and the recording delegate's list, show what the dialog reported and when.
 */
#include <gtest/gtest.h>

#include "data/CapsuleResultData.h"
#include "data/MainData.h"
#include "engine/nodes/Label.h"
#include "scenes/maingame/MainGameCapsuleFinishDialog.h"
#include "scenes/maingame/MainGameRareColleView.h"
#include "scenes/maingameviews/MainGameViewsStage.h"

namespace {

constexpr int kDialogTag = 2005;

class MainGameViewsCapsuleDialog : public ::testing::Test {
  protected:
    // A failed ASSERT here returns from open() alone, so the calling test would go on with a null
    // card or a half-built dialog. The reveal handlers are set before the card starts, so no
    // reveal can go uncounted.
    void open(const std::string& cardId, bool isNew) {
        dialog = MainGameCapsuleFinishDialog::create();
        ASSERT_TRUE(dialog->initDialog(&delegate));
        dialog->setRevealHandlers([this] { ++flashes; }, [this] { ++fanfares; });
        stage.scene->addChild(dialog, kDialogTag, kDialogTag);
        card = stage.world.master().getCapsuleResultDataBySerialID(cardId);
        ASSERT_NE(card, nullptr);
        dialog->appearAction(false);
        dialog->addRareColleCard(card, isNew);
        dialog->startCardAction();
        dialog->startCardApperAction();
    }
    engine::Node* part(int tag) const { return dialog->getChildByTag(tag); }

    MainGameViewsStage stage;
    RecordingDialogDelegate delegate;
    MainGameCapsuleFinishDialog* dialog = nullptr;
    const CapsuleResultData* card = nullptr;
    int flashes = 0;
    int fanfares = 0;
};

TEST_F(MainGameViewsCapsuleDialog, ANewCardFliesInFlashesAndShowsWithItsMarkAndFanfare) {
    open("c05", true);
    const float py = dialog->getPanelOrigin().y;
    engine::Node* spinning = part(MainGameCapsuleFinishDialog::kCardViewTag);
    // The start is 640 points above the truncated panel height; the truncation matters because
    // positions are compared exactly.
    EXPECT_EQ(spinning->getPosition(), engine::Vec2(220, std::trunc(py + 100) + 640));
    auto* panel =
        static_cast<MainGameRareColleView*>(part(MainGameCapsuleFinishDialog::kRareColleViewTag));
    EXPECT_EQ(panel->getCard(), card);
    auto* title = static_cast<engine::Label*>(part(MainGameCapsuleFinishDialog::kResultLabelTag));
    EXPECT_NE(title->getString().find(card->nameEn), std::string::npos) << title->getString();

    // On its way: taps are swallowed and nothing is revealed.
    stage.seconds(1.0);
    stage.tapAnywhere();
    stage.seconds(2.7);
    stage.tapAnywhere();
    // By now 3.7 s have passed and nothing may show yet. The next 0.15 s lead to 3.85 s, so the
    // reveal must fall between the two.
    EXPECT_TRUE(delegate.calls.empty());
    EXPECT_EQ(stage.touchesBelow(), 0);
    EXPECT_TRUE(spinning->isVisible());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(part(MainGameCapsuleFinishDialog::kNewMarkTag)->isVisible());
    EXPECT_EQ(flashes, 0);

    stage.seconds(0.15);
    EXPECT_FALSE(spinning->isVisible());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(title->isVisible());
    EXPECT_TRUE(part(MainGameCapsuleFinishDialog::kNewMarkTag)->isVisible());
    EXPECT_EQ(flashes, 1);
    EXPECT_EQ(fanfares, 1);
    // The panel's own flash came and went while it was still hidden.
    EXPECT_TRUE(panel->getChildByTag(MainGameRareColleView::kPictureTag)->isVisible());
    EXPECT_FALSE(panel->getChildByTag(MainGameRareColleView::kFlashTag)->isVisible());

    stage.tapAnywhere();
    ASSERT_EQ(delegate.calls.size(), 1u);
    EXPECT_EQ(delegate.calls[0], std::make_pair(0, kDialogTag));
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(MainGameViewsCapsuleDialog, ACardAlreadyOwnedShowsWithoutMarkOrFanfare) {
    open("c02", false);
    stage.seconds(4.0);
    // For an owned card the mark is absent from the children, not merely hidden, so a lookup by
    // its tag gives null.
    EXPECT_EQ(part(MainGameCapsuleFinishDialog::kNewMarkTag), nullptr);
    EXPECT_TRUE(part(MainGameCapsuleFinishDialog::kRareColleViewTag)->isVisible());
    EXPECT_EQ(flashes, 1);
    EXPECT_EQ(fanfares, 0);
    EXPECT_TRUE(dialog->getIsTapToClose());
}

}  // namespace
