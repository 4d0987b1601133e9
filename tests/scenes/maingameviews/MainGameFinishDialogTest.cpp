/*
 * These tests fill the tally dialog as a finished game would and check when its parts appear, when
 * a tap closes it and where the dust frames stand. The fixture's fill() builds and starts a dialog
 * on the stage's scene, and the tests then read its list of parts. That list follows the order of
 * adding: the title, a frame and a count for each kind, then four result texts. Tests that fill
 * more than once remove the old dialog before the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "scenes/maingame/MainGameFinishDialog.h"
#include "scenes/maingameviews/MainGameViewsStage.h"
#include "ui/TapWaitSign.h"

namespace {

constexpr int kDialogTag = 2004;
const std::vector<std::string> kDustPictures{
    "dust/empty_can01.png",         "dust/empty_can02.png",  "dust/paper_ball01.png",
    "dust/paper_dish01.png",        "dust/petbottle01.png",  "dust/petbottle02.png",
    "item/kakera_tamahagane01.png", "item/kakera_red01.png", "item/kakera_crystal01.png",
    "item/kakera_oriharukon01.png"};

// The tally as the game fills it: title, one frame per dust kind (kind i thrown i + 1
// times), the clean-rate and coin lines.
class MainGameViewsFinishDialog : public ::testing::Test {
  protected:
    // Takes at most 10 kinds, the number of pictures in the list, which is not checked. The parts
    // must all be added before startPartsDisplay() begins to reveal them.
    MainGameFinishDialog* fill(int kinds) {
        dialog = MainGameFinishDialog::create();
        dialog->initDialog(&delegate);
        stage.scene->addChild(dialog, kDialogTag, kDialogTag);
        const engine::Color4B ink(40, 40, 40, 255);
        dialog->addTextLine("title", ink, {42, 394}, 28, 580);
        for (int i = 0; i < kinds; ++i) {
            // The batch node serves only to load the picture; the dialog is given its texture.
            auto* holder = engine::SpriteBatchNode::create(kDustPictures[i]);
            stage.scene->addChild(holder);
            dialog->addDustFrame(holder->getTexture(), i + 1);
        }
        dialog->addTextLine("rate", ink, {42, 160}, 28, 380);
        dialog->addTextLine("+0.3%", ink, {342, 160}, 28, 380);
        dialog->addTextLine("coins", ink, {42, 120}, 28, 380);
        dialog->addTextLine("+25", ink, {342, 120}, 28, 380);
        dialog->appearAction(false);
        dialog->startPartsDisplay();
        return dialog;
    }
    int shownParts() const {
        int shown = 0;
        for (engine::Node* part : dialog->getParts()) shown += part->isVisible() ? 1 : 0;
        return shown;
    }
    engine::Vec2 origin() const { return dialog->getPanelOrigin(); }

    MainGameViewsStage stage;
    RecordingDialogDelegate delegate;
    MainGameFinishDialog* dialog = nullptr;
};

struct TapTiming {
    int kinds;
    int parts;
    double acceptsAfter;
};

TEST_F(MainGameViewsFinishDialog, PartsAppearInTurnAndOnlyThenDoesATapLeave) {
    for (const TapTiming& c : {TapTiming{0, 5, 1.5}, TapTiming{3, 11, 3.3}}) {
        SCOPED_TRACE(c.kinds);
        // The delegate outlives the dialog, so the call from the pass before must go or the count
        // of one below would fail.
        delegate.calls.clear();
        fill(c.kinds);
        ASSERT_EQ(dialog->getParts().size(), static_cast<size_t>(c.parts));
        EXPECT_EQ(shownParts(), 0);
        stage.seconds(0.31);
        EXPECT_EQ(shownParts(), 1);
        EXPECT_TRUE(dialog->getParts().front()->isVisible()) << "the title comes first";

        // Just before the last part: every tap is swallowed and changes nothing.
        stage.seconds(c.acceptsAfter - 0.31 - 0.05);
        // For three kinds this is 3.25 s in: ten parts are out and the eleventh is due at 3.3 s.
        EXPECT_EQ(shownParts(), c.parts - 1);
        stage.tapAnywhere();
        EXPECT_TRUE(delegate.calls.empty());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(stage.touchesBelow(), 0);
        EXPECT_FALSE(dialog->getWaitSign()->isVisible()) << "no sign while parts are coming";

        // The whole tally on show: the sign in the panel's corner says a tap goes on.
        stage.seconds(0.1);
        // Now 0.05 s past the last part's time, so both checks stand clear of the moment itself.
        EXPECT_EQ(shownParts(), c.parts);
        EXPECT_TRUE(dialog->getIsPartsShown());
        TapWaitSign* sign = dialog->getWaitSign();
        EXPECT_TRUE(sign->isWaiting());
        EXPECT_TRUE(sign->isVisible());
        EXPECT_TRUE(
            engine::Rect(origin().x, origin().y, 632, 445).containsPoint(sign->getPosition()));
        stage.tapAnywhere();
        ASSERT_EQ(delegate.calls.size(), 1u);
        // The second number is the tag from fill(), by which a delegate can tell which dialog was
        // closed.
        EXPECT_EQ(delegate.calls[0], std::make_pair(0, kDialogTag));
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_FALSE(sign->isWaiting());
        dialog->removeFromParent();
    }
}

TEST_F(MainGameViewsFinishDialog, ThreeKindsStandInOneRowWithTheirCountsUnderTheirRightEnds) {
    fill(3);
    const std::vector<engine::Node*>& parts = dialog->getParts();
    for (int i = 0; i < 3; ++i) {
        // The title is part 0, so kind i has its frame at 1 + 2i and its count at 2 + 2i. For i =
        // 2 these are parts 5 and 6, with the tags 1004 and 1005, and x is 46 + 232 = 278 from the
        // panel's left edge.
        engine::Node* frame = parts[1 + 2 * i];
        auto* count = dynamic_cast<engine::Label*>(parts[2 + 2 * i]);
        ASSERT_NE(count, nullptr);
        // Positions are cut to whole units, so the expected values must be cut in the same way
        // before the exact comparison.
        const float x = std::trunc(origin().x + 46 + 116 * i);
        const float y = std::trunc(origin().y + 252);
        EXPECT_EQ(frame->getTag(), 1000 + 2 * i);
        EXPECT_EQ(count->getTag(), 1001 + 2 * i);
        EXPECT_EQ(frame->getPosition(), engine::Vec2(x, y));
        EXPECT_NEAR(frame->getBoundingBox().size.width, 80, 0.01);
        EXPECT_NEAR(frame->getBoundingBox().size.height, 80, 0.01);
        EXPECT_EQ(count->getString(), "x " + std::to_string(i + 1));
        EXPECT_EQ(count->getPosition(), engine::Vec2(x + 76, y - 34));
        // Anchor (1, 0) makes the position the text's lower right corner, so a longer count grows
        // to the left.
        EXPECT_EQ(count->getAnchorPoint(), engine::Vec2(1, 0));
    }
}

TEST_F(MainGameViewsFinishDialog, MoreThanFiveKindsWrapInsideThePanelClearOfTheText) {
    // Six puts a single frame in the second row; ten fills two rows of five.
    for (int kinds : {6, 10}) {
        SCOPED_TRACE(kinds);
        fill(kinds);
        const std::vector<engine::Node*>& parts = dialog->getParts();
        const float panelRight = origin().x + 632;
        // Under the title's line and above the top of the result lines.
        const float bandTop = origin().y + 394 - 28;
        // Measured from the panel's origin, the band reaches from 160 up to 394 - 28 = 366, and
        // two rows with their counts must fit into these 206 units.
        const float bandBottom = origin().y + 160;
        std::vector<engine::Rect> boxes;
        for (int i = 0; i < kinds; ++i) {
            engine::Rect frame = parts[1 + 2 * i]->getBoundingBox();
            engine::Rect count = parts[2 + 2 * i]->getBoundingBox();
            for (const engine::Rect& box : {frame, count}) {
                EXPECT_GE(box.getMinX(), origin().x);
                EXPECT_LE(box.getMaxX(), panelRight);
                EXPECT_LE(box.getMaxY(), bandTop);
                EXPECT_GE(box.getMinY(), bandBottom);
                // A box is compared with those before it and stored only afterwards, so it never
                // meets itself and each pair is checked once. Ten kinds give 20 boxes and 190
                // pairs.
                for (const engine::Rect& other : boxes) EXPECT_FALSE(box.intersectsRect(other));
                boxes.push_back(box);
            }
        }
        // The sixth frame starts the second row under the first.
        EXPECT_EQ(parts[1 + 2 * 5]->getPositionX(), parts[1]->getPositionX());
        EXPECT_LT(parts[1 + 2 * 5]->getPositionY(), parts[1]->getPositionY());
        dialog->removeFromParent();
    }
}

TEST_F(MainGameViewsFinishDialog, RefillingStartsAnEmptyTally) {
    fill(2);
    dialog->removeAllParts();
    EXPECT_TRUE(dialog->getParts().empty());
    EXPECT_EQ(dialog->getFrameCount(), 0);
    // 1000 was the first frame's tag, so this shows that the node has left the dialog and not just
    // the list.
    EXPECT_EQ(dialog->getChildByTag(1000), nullptr);
    EXPECT_FALSE(dialog->getIsPartsShown());
}

}  // namespace
