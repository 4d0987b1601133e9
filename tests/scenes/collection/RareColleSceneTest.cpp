/*
 * Checks the rare card collection screen from the outside: save data goes in, touches and time are
 * fed through a CollectionTestWorld, and the resulting nodes are read back. Owned card ids are put
 * in the save before openRareCollection builds the cells. A tap runs from a list cell to the
 * selected item, the selector around it and the card dialog, which blocks touches until its OK
 * button is tapped. The two backdrop cases at the end call action() by hand so that steps can be
 * counted exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CapsuleResultData.h"
#include "data/MainData.h"
#include "engine/input/TouchPhase.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/MenuItemSprite.h"
#include "engine/nodes/Sprite.h"
#include "save/SaveData.h"
#include "scenes/collection/CollectionSceneBase.h"
#include "scenes/collection/CollectionTestWorld.h"
#include "scenes/collection/RareColleBgLayer.h"
#include "scenes/collection/RareColleBgMoveObj.h"
#include "scenes/collection/RareColleItemSelector.h"
#include "scenes/collection/RareColleListItemView.h"
#include "scenes/collection/RareColleListLayer.h"
#include "scenes/collection/RareColleScene.h"
#include "ui/DuvScrollView.h"
#include "ui/ModalLayer.h"
#include "util/LocalizedString.h"

namespace {

// A missing child and a child of another type both come back as nullptr, so the result has to be
// checked before use. The cell itself must not be null.
const engine::Sprite* frameOf(const RareColleListItemView* cell) {
    return dynamic_cast<const engine::Sprite*>(
        cell->getChildByTag(RareColleListItemView::kFrameTag));
}

// Gives a placeholder text when the dialog has no label under the tag, so that case fails as a
// readable mismatch instead of a null dereference.
std::string dialogText(const ModalLayer* dialog) {
    auto* line =
        dynamic_cast<const engine::Label*>(dialog->getChildByTag(ModalLayer::kTextLineTag));
    return line != nullptr ? line->getString() : "(no line)";
}

}  // namespace

TEST(RareColleScene, EveryCardHasACellOwnedOnesWithPictureAndName) {
    for (bool anyOwned : {false, true}) {
        CollectionTestWorld world;
        if (anyOwned) world.save().achievedCapsuleIDList = {"c02", "c05"};
        RareColleScene* scene = world.openRareCollection();
        const auto& cells = scene->getListLayer()->getItems();
        const auto& cards = world.master().capsuleResults;
        // Stops here on a count mismatch, because the loop below indexes both lists with the same
        // i.
        ASSERT_EQ(cells.size(), cards.size());
        for (size_t i = 0; i < cards.size(); ++i) {
            const bool owned = world.save().achievedCapsuleIDList.count(cards[i]->serialId) != 0;
            // Compares pointers: a cell refers to the master data's own card object, and the cells
            // keep the order of the master data.
            EXPECT_EQ(cells[i]->getCard(), cards[i]);
            EXPECT_TRUE(world.shows(frameOf(cells[i]), owned ? "system/rarecolle_frame01.png"
                                                             : "system/rarecolle_frame02.png"))
                << cards[i]->serialId;
            auto* picture = dynamic_cast<const engine::Sprite*>(
                cells[i]->getChildByTag(RareColleListItemView::kPictureTag));
            auto* name = dynamic_cast<const engine::Label*>(
                cells[i]->getChildByTag(RareColleListItemView::kNameTag));
            if (owned) {
                EXPECT_TRUE(world.shows(picture, cards[i]->images.front())) << cards[i]->serialId;
                ASSERT_NE(name, nullptr);
                EXPECT_EQ(name->getString(), cards[i]->localizedName());
            } else {
                // A missing card has no picture or name node at all, rather than a hidden or empty
                // one.
                EXPECT_EQ(picture, nullptr) << cards[i]->serialId;
                EXPECT_EQ(name, nullptr) << cards[i]->serialId;
            }
        }
    }
}

// Both layouts fill the 640-point width exactly: 10 + 3 * 200 + 2 * 10 + 10 at full scale, and 5 +
// 4 * 150 + 3 * 10 + 5 at 0.75.
TEST(RareColleScene, TheGridFillsRowsFromTheTopForEachScreenKind) {
    struct GridCase {
        engine::Size screen;
        float scale;
        // The first cell's and the second row's first cell's bottom-left corners, counted
        // down from the top of the list.
        engine::Vec2 first;
        engine::Vec2 secondRow;
        // Doubles as the index of the second row's first cell, since cells are numbered along the
        // rows: with 3 columns that is cells[3].
        size_t columns;
    };
    // Each y is made of row gaps and cell heights, as the corner is the bottom one: 24 + 244 = 268
    // for the first row and 536 for the second. At 0.75 the height is 244 * 0.75 = 183 and the gap
    // 10, giving 193 and 386.
    const GridCase cases[] = {
        {{640, 1136}, 1.0f, {10, 24 + 244}, {10, 24 + 244 + 24 + 244}, 3},
        {{640, 854}, 0.75f, {5, 10 + 183}, {5, 10 + 183 + 10 + 183}, 4},
    };
    for (const GridCase& c : cases) {
        CollectionTestWorld world(c.screen);
        RareColleListLayer* list = world.openRareCollection()->getListLayer();
        const auto& cells = list->getItems();
        // The y axis points up from the bottom of the list, so the table's distances are
        // subtracted from the content height.
        const float top = list->getContentSize().height;
        EXPECT_GE(top, c.screen.height - 10);
        EXPECT_EQ(cells[0]->getScaleX(), c.scale);
        EXPECT_EQ(cells[0]->getPosition(), engine::Vec2(c.first.x, top - c.first.y))
            << c.screen.height;
        EXPECT_EQ(cells[c.columns]->getPosition(), engine::Vec2(c.secondRow.x, top - c.secondRow.y))
            << c.screen.height;
        // 10 points between the cells of a row.
        EXPECT_FLOAT_EQ(cells[1]->getPositionX() - cells[0]->getPositionX(), 200 * c.scale + 10);
    }
}

TEST(RareColleScene, TappingAMissingCardsFrameHighlightsItAndShowsTheCardDialog) {
    CollectionTestWorld world;
    world.save().achievedCapsuleIDList = {"c01"};
    RareColleScene* scene = world.openRareCollection();
    ASSERT_FALSE(scene->getListLayer()->getSelector()->isVisible());

    // The second pass shows that OK has released the touches and that the selector moves on from
    // the earlier cell.
    for (size_t index : {size_t{4}, size_t{0}}) {
        RareColleListItemView* cell = scene->getListLayer()->getItems()[index];
        world.tapOn(cell);
        EXPECT_EQ(scene->getSelectedItem(), cell);
        const RareColleItemSelector* selector = scene->getListLayer()->getSelector();
        EXPECT_TRUE(selector->isVisible());
        // The selector's corner lies 2 points left of and below the cell's, just outside the cell.
        EXPECT_EQ(selector->getPosition(), cell->getPosition() - engine::Vec2(2, 2));
        ModalLayer* dialog = scene->getCardDialog();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialogText(dialog), LocalizedString("RareColleItemTupMsg", "?"));
        EXPECT_TRUE(scene->isTouchBlocked());
        world.tapOn(dialog->getOKButton());
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_FALSE(scene->isTouchBlocked());
    }
}

TEST(RareColleScene, ACardIsFoundWhereverTheGridHasScrolledTo) {
    CollectionTestWorld world;
    RareColleScene* scene = world.openRareCollection();
    DuvScrollView* scroll = scene->getScrollView();
    // The shift of 150 points separates where a cell is drawn from its place in the list, so a
    // lookup that ignored the scroll offset would miss the card.
    scroll->setContentOffset(scroll->getContentOffset() + engine::Vec2(0, 150));
    RareColleListItemView* last = scene->getListLayer()->getItems().back();
    world.tapOn(last);
    EXPECT_EQ(scene->getSelectedItem(), last);
}

TEST(RareColleScene, ATouchThatEndsWhileTouchesAreBlockedDoesNothing) {
    CollectionTestWorld world;
    RareColleScene* scene = world.openRareCollection();
    RareColleListItemView* cell = scene->getListLayer()->getItems()[1];
    const engine::Vec2 point = CollectionTestWorld::worldCentre(cell);

    // A finger is on the card when a failed share puts up the error dialog.
    world.runner.touch(engine::TouchPhase::Began, point);
    scene->dispErrModal(CollectionSceneBase::kErrCaptureFailed);
    // The block must be in force between the two halves of the touch; without it the Ended below
    // would be an ordinary tap.
    ASSERT_TRUE(scene->isTouchBlocked());
    world.runner.touch(engine::TouchPhase::Ended, point);

    EXPECT_EQ(scene->getSelectedItem(), nullptr);
    EXPECT_FALSE(scene->getCardDialog()->isVisible());
    EXPECT_FALSE(scene->getListLayer()->getSelector()->isVisible());
}

TEST(RareColleScene, ADragAcrossTheGridScrollsItWithoutPickingACard) {
    CollectionTestWorld world;
    RareColleScene* scene = world.openRareCollection();
    const engine::Vec2 start =
        CollectionTestWorld::worldCentre(scene->getListLayer()->getItems()[4]);
    const float before = scene->getScrollView()->getContentOffset().y;
    // The finger starts on a card, so the touch could be taken for a pick. It moves 120 points up,
    // and the vertical offset grows as the content follows it.
    world.runner.drag(start, start + engine::Vec2(0, 120), 0.2);
    world.steps(5);
    EXPECT_GT(scene->getScrollView()->getContentOffset().y, before);
    EXPECT_EQ(scene->getSelectedItem(), nullptr);
    EXPECT_FALSE(scene->getCardDialog()->isVisible());
}

TEST(RareColleScene, ASquareRisesEveryNineStepsAndGoesWhenItsLifeIsSpent) {
    CollectionTestWorld world;
    RareColleScene* scene = world.openRareCollection();
    world.runner.advance(1);  // the entrance is over; the control step runs
    RareColleBgLayer* bg = scene->getBgLayer();
    // Start counting from a layer that has not begun yet.
    RareColleBgLayer* fresh = RareColleBgLayer::create();
    fresh->setContentSize(bg->getContentSize());
    fresh->initView();
    std::vector<size_t> liveAfterStep;
    // Runs up to step 28, where the fourth square appears. Entry n of the vector is the count
    // after step n + 1.
    for (int step = 1; step <= 28; ++step) {
        fresh->action();
        liveAfterStep.push_back(fresh->getMoveObjs().size());
    }
    // Made at steps 1, 10, 19 and 28; each lives 25 steps after the one that made it.
    EXPECT_EQ(liveAfterStep[0], 1u);
    EXPECT_EQ(liveAfterStep[8], 1u);
    EXPECT_EQ(liveAfterStep[9], 2u);
    // After step 26 the squares from steps 1, 10 and 19 are alive. The oldest is gone after step
    // 27, and step 28 adds the fourth, so the count goes 3, 2, 3.
    EXPECT_EQ(liveAfterStep[25], 3u);
    EXPECT_EQ(liveAfterStep[26], 2u);
    EXPECT_EQ(liveAfterStep[27], 3u);
    for (const RareColleBgMoveObj* obj : fresh->getMoveObjs()) {
        // A square rises straight up, so this is still its starting x: from 20 up to but not
        // including 620, a margin of 20 points on both sides of a 640-point screen.
        EXPECT_GE(obj->getPositionX(), 20);
        EXPECT_LT(obj->getPositionX(), 620);
        EXPECT_EQ(obj->getContentSize(), engine::Size(10, 10));
        EXPECT_GT(obj->getLife(), 0);
    }
    // The scene's own backdrop has been moving during the second that passed.
    EXPECT_FALSE(bg->getMoveObjs().empty());
}

TEST(RareColleScene, ASquareRisesGrowsAndFadesEachStep) {
    RareColleBgMoveObj* obj = RareColleBgMoveObj::create(engine::Color4B(255, 255, 255, 255), 3);
    obj->setPosition(100, 200);
    ASSERT_TRUE(obj->action());
    EXPECT_EQ(obj->getPosition(), engine::Vec2(100, 204));
    EXPECT_FLOAT_EQ(obj->getScaleX(), 1.1f);
    EXPECT_EQ(obj->getRotation(), 3);
    // Opacity carries the life value itself, and the first step still shows the starting value.
    EXPECT_EQ(obj->getOpacity(), RareColleBgMoveObj::kStartLife);
    // Starts at 1 because the asserted call above was already a step. The loop ends at the first
    // action() that returns false, and that call is not counted.
    int steps = 1;
    while (obj->action()) ++steps;
    EXPECT_EQ(steps, RareColleBgMoveObj::kStartLife / RareColleBgMoveObj::kLifePerStep);
}
