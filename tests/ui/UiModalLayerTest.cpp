/*
 * Exercises the modal dialog and two of its variants through real taps, checking layout, closing
 * and touch blocking. buildDialog assembles a hidden panel with buttons, a backdrop and a
 * recording delegate, and the tests show it with appearAction and press buttons at their world
 * centres. A press travels from the runner to the dialog and on to the delegate, whose answer
 * normally decides whether the dialog closes. Touches that reach the counter below show whether
 * the dialog is swallowing input, which it should do only while visible.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/Sprite.h"
#include "ui/ADConfirmDialog.h"
#include "ui/ModalLayer.h"
#include "ui/ModalLayerDelegate.h"
#include "ui/UiTestWorld.h"
#include "ui/VersionCheckDialog.h"

using engine::Vec2;

namespace {

constexpr int kDialogTag = 16;

// Answers every button with `answer` and remembers what it was asked.
class RecordingDelegate : public ModalLayerDelegate {
  public:
    bool ModalLayerOnTupButton(int button, int dialogTag) override {
        calls.emplace_back(button, dialogTag);
        return answer;
    }
    // True lets the dialog close, false keeps it open. The fixture's single delegate starts with
    // true, so tests that don't set it expect closing, except for the OK button of
    // VersionCheckDialog.
    bool answer = true;
    std::vector<std::pair<int, int>> calls;
};

class UiModalLayerTest : public UiTestWorld {
  protected:
    // The field's error dialog: a 578 × 382 panel with OK at (190, 20) and, here, Cancel.
    template <class Dialog = ModalLayer>
    Dialog* buildDialog(bool withCancel = true) {
        Dialog* dialog = Dialog::create();
        dialog->initView("system/game_dialog_bg01.png", engine::Size(578, 382));
        // Button offsets count from the panel's lower left corner, which follows from the size
        // given to initView.
        dialog->addOKButton("system/button_ok02.png", engine::Size(210, 87), Vec2(190, 20));
        if (withCancel) {
            dialog->addCancelButton("system/button_cancel01.png", engine::Size(120, 60),
                                    Vec2(20, 20));
        }
        dialog->setDisableLayer();
        dialog->setDelegate(&delegate_);
        scene()->addChild(dialog, kDialogTag, kDialogTag);
        return dialog;
    }

    // The centre is worked out at the moment of the tap, so it follows a dialog that has been
    // moved.
    void tapOn(const engine::Node* node) { runner_.tap(worldCentre(node)); }

    RecordingDelegate delegate_;
};

TEST_F(UiModalLayerTest, BuildsTheCentredPanelHiddenWithItsChildrenAtTheirTags) {
    ModalLayer* dialog = buildDialog();
    EXPECT_FALSE(dialog->isVisible());
    // The panel is centred on the 640 × 1136 screen.
    EXPECT_EQ(dialog->getPanelOrigin(), Vec2(31, 377));
    engine::Node* frame = dialog->getChildByTag(ModalLayer::kFrameTag);
    ASSERT_NE(frame, nullptr);
    // Centring gives the corner: (640 - 578) / 2 = 31 and (1136 - 382) / 2 = 377.
    engine::Rect box = frame->getBoundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, 31);
    EXPECT_FLOAT_EQ(box.origin.y, 377);
    EXPECT_FLOAT_EQ(box.size.width, 578);
    EXPECT_FLOAT_EQ(box.size.height, 382);
    engine::Node* menu = dialog->getChildByTag(ModalLayer::kMenuTag);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(dialog->getOKButton()->getParent(), menu);
    // OK at (190, 20) from the panel's corner, drawn at its size.
    engine::Rect ok = dialog->getOKButton()->getBoundingBox();
    // The button's box is in the menu's space, so it is converted before comparing: 31 + 190 = 221
    // and 377 + 20 = 397.
    EXPECT_EQ(menu->convertToWorldSpace(ok.origin), Vec2(221, 397));
    EXPECT_FLOAT_EQ(ok.size.width, 210);
    EXPECT_NE(dialog->getChildByTag(ModalLayer::kDisableLayerTag), nullptr);
}

TEST_F(UiModalLayerTest, DelegateAnswerDecidesWhetherTheDialogClosesAndStopsSwallowing) {
    struct Case {
        bool answer;
        bool visibleAfter;
        int touchesBelowAfterTapOutside;
    };
    // An answer of true hides the dialog and the outside tap gets through once; false leaves it
    // shown and the tap is swallowed.
    for (const Case& c : {Case{true, false, 1}, Case{false, true, 0}}) {
        SCOPED_TRACE(c.answer);
        addTouchCounterBelow();
        // Later checks use the difference from this count, so they hold whether or not the counter
        // starts from zero in the second round.
        int before = touchesBelow();
        ModalLayer* dialog = buildDialog();
        delegate_.answer = c.answer;
        dialog->appearAction(false);
        tapOn(dialog->getOKButton());
        EXPECT_EQ(delegate_.calls,
                  (std::vector<std::pair<int, int>>{{ModalLayer::kOK, kDialogTag}}));
        EXPECT_EQ(dialog->isVisible(), c.visibleAfter);
        EXPECT_EQ(touchesBelow(), before) << "the button press must not reach the scene";
        runner_.tap({5, 5});
        EXPECT_EQ(touchesBelow() - before, c.touchesBelowAfterTapOutside);
        // Takes away this round's dialog and counter, so the next round doesn't have a second
        // dialog in the scene that could swallow its taps.
        scene()->removeAllChildren();
        // The expected list is compared as a whole, so calls from this round would make the next
        // one fail.
        delegate_.calls.clear();
        runner_.stepFrame();
    }
}

TEST_F(UiModalLayerTest, TouchesAnywhereWhileShownReachNothingBelowAndPassAgainOnceHidden) {
    addTouchCounterBelow();
    ModalLayer* dialog = buildDialog();
    dialog->appearAction(false);
    // Outside the panel, on the panel but off the buttons, then a drag across the screen.
    runner_.tap({5, 5});
    runner_.tap({320, 700});
    runner_.drag({10, 1100}, {600, 100});
    EXPECT_EQ(touchesBelow(), 0);
    EXPECT_TRUE(delegate_.calls.empty());
    // The same tap that was swallowed at the start must now pass, which shows that the block ends
    // with visibility and not with removal from the scene.
    dialog->disappearAction();
    runner_.tap({5, 5});
    EXPECT_EQ(touchesBelow(), 1);
}

TEST_F(UiModalLayerTest, CancelReportsIndexOneAndOkIndexZero) {
    ModalLayer* dialog = buildDialog();
    // The dialog has to survive the first press; with true, Cancel would close it and the OK press
    // would report nothing.
    delegate_.answer = false;
    dialog->appearAction(false);
    tapOn(dialog->getCancelButton());
    tapOn(dialog->getOKButton());
    EXPECT_EQ(delegate_.calls, (std::vector<std::pair<int, int>>{{ModalLayer::kCancel, kDialogTag},
                                                                 {ModalLayer::kOK, kDialogTag}}));
}

TEST_F(UiModalLayerTest, AHiddenDialogsButtonsCannotBePressed) {
    addTouchCounterBelow();
    ModalLayer* dialog = buildDialog();
    // appearAction was never called, so the tap at the button's place must fall through to the
    // counter.
    tapOn(dialog->getOKButton());
    EXPECT_TRUE(delegate_.calls.empty());
    EXPECT_EQ(touchesBelow(), 1);
}

TEST_F(UiModalLayerTest, ADialogWithoutDelegateClosesOnItsButton) {
    ModalLayer* dialog = buildDialog();
    // Undoes the delegate set by buildDialog. With nobody to ask, a button press closes the dialog
    // by itself.
    dialog->setDelegate(nullptr);
    dialog->appearAction(false);
    tapOn(dialog->getOKButton());
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(UiModalLayerTest, ShakeLastsHalfASecondAndEndsExactlyWhereItStarted) {
    ModalLayer* dialog = buildDialog();
    // A start away from the origin shows that the shake swings around the current position and
    // returns to it, not to (0, 0).
    dialog->setPosition(3, 7);
    dialog->appearAction(true);
    runner_.advance(0.1);
    // The first swing goes 10 to the left, the next 10 to the right, so x reads -7 and then 13.
    EXPECT_FLOAT_EQ(dialog->getPositionX(), 3 - 10);
    runner_.advance(0.1);
    EXPECT_FLOAT_EQ(dialog->getPositionX(), 3 + 10);
    // Now 0.45 seconds in, the dialog must still be off its place; the last 0.05 completes the
    // half second.
    runner_.advance(0.25);
    EXPECT_NE(dialog->getPosition(), Vec2(3, 7));
    runner_.advance(0.05);
    EXPECT_EQ(dialog->getPosition(), Vec2(3, 7));
    // A leftover action could move the dialog again after it has come to rest.
    EXPECT_EQ(dialog->getNumberOfRunningActions(), 0u);
}

TEST_F(UiModalLayerTest, BackdropCoversTheWindowWhereverTheDialogStands) {
    ModalLayer* dialog = ModalLayer::create();
    dialog->initView("", engine::Size(400, 300));
    // Set before setDisableLayer, because the backdrop is placed to cancel the dialog's position
    // at that moment.
    dialog->setPosition(50.7f, -30.2f);
    dialog->setDisableLayer();
    auto* backdrop =
        static_cast<engine::DrawNode*>(dialog->getChildByTag(ModalLayer::kDisableLayerTag));
    // The position is negated and loses its fraction: 50.7 gives -50 and -30.2 gives 30. On x this
    // leaves the backdrop's origin 0.7 inside the window, so its shapes need the spare width
    // checked below.
    EXPECT_EQ(backdrop->getPosition(), Vec2(-50, 30));
    engine::Rect covered = backdrop->getShapesBounds();
    EXPECT_LE(covered.getMinX(), -10);
    EXPECT_GE(covered.getMaxX(), 650);
    EXPECT_LE(covered.getMinY(), 0);
    EXPECT_GE(covered.getMaxY(), 1136);
    // An empty frame picture gives no frame, but the panel keeps its place.
    EXPECT_EQ(dialog->getChildByTag(ModalLayer::kFrameTag), nullptr);
    // The same centring with the smaller size: (640 - 400) / 2 = 120 and (1136 - 300) / 2 = 418.
    EXPECT_EQ(dialog->getPanelOrigin(), Vec2(120, 418));
}

TEST_F(UiModalLayerTest, RefillingReplacesTextsAndPicturesButKeepsFrameAndButtons) {
    ModalLayer* dialog = buildDialog();
    dialog->addTextLine("first", engine::Color4B(40, 40, 40, 255), Vec2(42, 314), 28, 500);
    dialog->addImageSprite("system/text_frame03.png", engine::Size(100, 50), Vec2(10, 200));
    auto* line = static_cast<engine::Label*>(dialog->getChildByTag(ModalLayer::kTextLineTag));
    ASSERT_NE(line, nullptr);
    // With the anchor at (0, 1) this point is the text's top left corner, so a line hangs down
    // from its offset.
    EXPECT_EQ(line->getPosition(), Vec2(31 + 42, 377 + 314));
    EXPECT_EQ(line->getAnchorPoint(), Vec2(0, 1));
    EXPECT_FLOAT_EQ(line->getDimensions().width, 500);
    EXPECT_EQ(line->getFontFile(), ModalLayer::kDefaultFont);
    engine::Rect picture = dialog->getChildByTag(ModalLayer::kImageTag)->getBoundingBox();
    // A picture's offset names its top edge too, so the lower edge lies its height of 50 further
    // down: 377 + 200 - 50 = 527.
    EXPECT_EQ(picture.origin, Vec2(31 + 10, 377 + 200 - 50));
    EXPECT_FLOAT_EQ(picture.size.width, 100);

    dialog->removeAllTextLine();
    dialog->removeAllInnerImages();
    EXPECT_EQ(dialog->getChildByTag(ModalLayer::kTextLineTag), nullptr);
    EXPECT_EQ(dialog->getChildByTag(ModalLayer::kImageTag), nullptr);
    EXPECT_NE(dialog->getChildByTag(ModalLayer::kFrameTag), nullptr);
    EXPECT_NE(dialog->getChildByTag(ModalLayer::kMenuTag), nullptr);
    EXPECT_NE(dialog->getChildByTag(ModalLayer::kDisableLayerTag), nullptr);

    // Applies to lines added from here on; the first line was made with the default font.
    dialog->setInnerTextFont("fonts/other.ttf");
    dialog->addTextLine("second", engine::Color4B(40, 40, 40, 255), Vec2(42, 314), 28, 500);
    // Looked up again because the earlier pointer belongs to the label that was removed.
    line = static_cast<engine::Label*>(dialog->getChildByTag(ModalLayer::kTextLineTag));
    EXPECT_EQ(line->getString(), "second");
    EXPECT_EQ(line->getFontFile(), "fonts/other.ttf");
}

TEST_F(UiModalLayerTest, ADialogShownAgainAfterClosingAnswersAgain) {
    ModalLayer* dialog = buildDialog<ADConfirmDialog>();
    for (int round = 0; round < 2; ++round) {
        dialog->appearAction(round == 0);
        // Outlasts the half-second shake of the first round, so the button is at rest when it is
        // tapped.
        runner_.advance(0.6);
        tapOn(dialog->getOKButton());
        EXPECT_FALSE(dialog->isVisible());
    }
    // One call per round: a button that stayed disabled after the first closing would leave this
    // at 1.
    EXPECT_EQ(delegate_.calls.size(), 2u);
}

TEST_F(UiModalLayerTest, VersionCheckOkNeverClosesTheDialog) {
    addTouchCounterBelow();
    auto* dialog = buildDialog<VersionCheckDialog>(false);
    dialog->appearAction(false);
    // The delegate answers true here, yet each press must be reported and the dialog must stay
    // open, so the button has to work three times in a row.
    for (int press = 0; press < 3; ++press) tapOn(dialog->getOKButton());
    EXPECT_EQ(delegate_.calls,
              (std::vector<std::pair<int, int>>(3, {ModalLayer::kOK, kDialogTag})));
    EXPECT_TRUE(dialog->isVisible());
    runner_.tap({5, 5});
    EXPECT_EQ(touchesBelow(), 0);
}

TEST_F(UiModalLayerTest, VersionCheckCancelClosesByTheDelegatesAnswer) {
    // Unlike OK, this dialog's Cancel follows the delegate.
    for (bool answer : {false, true}) {
        auto* dialog = buildDialog<VersionCheckDialog>();
        delegate_.answer = answer;
        dialog->appearAction(false);
        tapOn(dialog->getCancelButton());
        EXPECT_EQ(dialog->isVisible(), !answer);
        // The round answered with false leaves its dialog open, so it is removed before the next
        // one is built.
        scene()->removeAllChildren();
    }
}

}  // namespace
