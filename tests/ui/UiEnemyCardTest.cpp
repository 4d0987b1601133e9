/*
 * Tests the collection card that shows an enemy before and after reform, with names, number and a
 * framed description below. The fixture fills in one enemy, card() builds a view from it and runs
 * a frame, and the tests then find the parts by tag and compare their boxes. Those boxes are in
 * the space of the direct parent, so the description's label is measured inside the comment and
 * not inside the card.
 */
#include <gtest/gtest.h>

#include "data/EnemyData.h"
#include "engine/base/Rect.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "ui/BaseCommentLayer.h"
#include "ui/CollectionCommentView.h"
#include "ui/EnemyCollectionView.h"
#include "ui/UiTestWorld.h"

namespace {

class UiEnemyCardTest : public UiTestWorld {
  protected:
    UiEnemyCardTest() {
        enemy.serialId = "e01";
        enemy.name = "Police officer";
        // Two pictures are listed so that the test can tell that the card shows the first.
        enemy.images = {"enemy/police01.png", "enemy/police01_idle.png"};
        enemy.justiceName = "Kind officer";
        enemy.justiceImages = {"enemy/police01_justice.png"};
        enemy.description =
            "Stops everyone on the street and asks them where they are going, "
            "all day long and in every kind of weather.";
    }

    EnemyCollectionView* card(engine::Size size, int number) {
        EnemyCollectionView* view = EnemyCollectionView::create();
        view->setContentSize(size);
        view->setAnchorPoint({0, 0});
        // The view is built from the fixture's own enemy, so a test that wants other data must
        // change it before calling card().
        view->initView(&enemy, number);
        scene()->addChild(view);
        runner_.stepFrame();
        return view;
    }

    template <class T>
    static T* child(engine::Node* parent, int tag) {
        auto* node = dynamic_cast<T*>(parent->getChildByTag(tag));
        // EXPECT and not ASSERT, since googletest's fatal checks can't be used in a function that
        // returns a value. The tag in the message tells which part was missing or of another type.
        EXPECT_NE(node, nullptr) << "tag " << tag;
        return node;
    }

    // Compares side by side with a float tolerance, so rounding in scaled sprites doesn't fail the
    // test and a failure names the side that is off.
    static void expectRect(const engine::Rect& actual, const engine::Rect& expected) {
        EXPECT_FLOAT_EQ(actual.origin.x, expected.origin.x);
        EXPECT_FLOAT_EQ(actual.origin.y, expected.origin.y);
        EXPECT_FLOAT_EQ(actual.size.width, expected.size.width);
        EXPECT_FLOAT_EQ(actual.size.height, expected.size.height);
    }

    EnemyData enemy;
};

TEST_F(UiEnemyCardTest, ShowsThePossessedAndTheReformedPersonWithTheirNamesAndNumber) {
    EnemyCollectionView* view = card({620, 540}, 12);

    auto* number = child<engine::Label>(view, EnemyCollectionView::kNumberTag);
    EXPECT_EQ(number->getString(), "No.12");
    EXPECT_EQ(number->getTextColor(), engine::Color4B(0, 0, 0, 255));

    auto* possessed = child<engine::Sprite>(view, EnemyCollectionView::kEnemyImageTag);
    EXPECT_TRUE(shows(possessed, "enemy/police01.png"));
    expectRect(possessed->getBoundingBox(), {40, 230, 250, 250});
    auto* reformed = child<engine::Sprite>(view, EnemyCollectionView::kJusticeImageTag);
    EXPECT_TRUE(shows(reformed, "enemy/police01_justice.png"));
    expectRect(reformed->getBoundingBox(), {330, 230, 250, 250});

    // Each name is centred in the box hanging just below its picture.
    auto* name = child<engine::Label>(view, EnemyCollectionView::kEnemyNameTag);
    EXPECT_EQ(name->getString(), "Police officer");
    EXPECT_EQ(name->getHorizontalAlignment(), engine::TextHAlignment::Center);
    // The box's top is 184 + 32 = 216, which leaves 14 below the picture's lower edge at 230.
    expectRect(name->getBoundingBox(), {42, 184, 220, 32});
    auto* justiceName = child<engine::Label>(view, EnemyCollectionView::kJusticeNameTag);
    EXPECT_EQ(justiceName->getString(), "Kind officer");
    expectRect(justiceName->getBoundingBox(), {356, 184, 220, 32});

    auto* frame = child<engine::Sprite>(view, EnemyCollectionView::kFrameTag);
    EXPECT_TRUE(shows(frame, "system/collection_enemy_frame01.png"));
    // The frame reaches from 140 to the card's top at 540. The comment below is 160 high, so the
    // two overlap by 20.
    expectRect(frame->getBoundingBox(), {0, 140, 620, 400});
}

TEST_F(UiEnemyCardTest, TheCommentBelowWrapsTheDescriptionInsideItsFrame) {
    EnemyCollectionView* view = card({620, 540}, 1);
    auto* comment = child<CollectionCommentView>(view, EnemyCollectionView::kCommentTag);
    expectRect(comment->getBoundingBox(), {15, 0, 580, 160});
    auto* background = child<engine::Sprite>(comment, BaseCommentLayer::kFrameTag);
    EXPECT_TRUE(shows(background, "system/collection_enemy_comment_bg01.png"));
    expectRect(background->getBoundingBox(), {0, 0, 580, 160});

    auto* text = child<engine::Label>(comment, BaseCommentLayer::kLabelTag);
    EXPECT_EQ(text->getString(), enemy.description);
    EXPECT_EQ(text->getTextColor(), engine::Color4B(30, 30, 30, 255));
    EXPECT_FLOAT_EQ(text->getFontSize(), 28);
    EXPECT_GT(text->getStringNumLines(), 1);
    const engine::Rect box = text->getBoundingBox();
    EXPECT_FLOAT_EQ(box.getMinX(), 20);
    // The text starts 40 below the top of the 160 high comment. At most 540 wide from x 20, it
    // also keeps 20 free on the right of the 580.
    EXPECT_FLOAT_EQ(box.getMaxY(), 120);
    EXPECT_LE(box.size.width, 540);
}

TEST_F(UiEnemyCardTest, TheResultsShorterCardKeepsTheLayoutAndAFrameAsWideAsTheCard) {
    EnemyCollectionView* view = card({600, 400}, 3);
    // Only the frame's width follows the card. Its top stays at 140 + 400 = 540, above the card's
    // own height of 400, because the layout isn't squeezed to fit.
    expectRect(child<engine::Sprite>(view, EnemyCollectionView::kFrameTag)->getBoundingBox(),
               {0, 140, 600, 400});
    expectRect(child<engine::Sprite>(view, EnemyCollectionView::kEnemyImageTag)->getBoundingBox(),
               {40, 230, 250, 250});
}

TEST_F(UiEnemyCardTest, AnEnemyWithoutPicturesKeepsEmptyPlacesOfTheSameSize) {
    // Covers two ways to have no picture: an empty list for the enemy and a file name that can't
    // be loaded for the reformed person. Both must leave a sprite without a texture, still 250 by
    // 250.
    enemy.images.clear();
    enemy.justiceImages = {"enemy/no_such_picture.png"};
    EnemyCollectionView* view = card({620, 540}, 2);
    for (int tag : {EnemyCollectionView::kEnemyImageTag, EnemyCollectionView::kJusticeImageTag}) {
        auto* place = child<engine::Sprite>(view, tag);
        EXPECT_EQ(place->getTexture(), nullptr);
        expectRect(place->getBoundingBox(),
                   {tag == EnemyCollectionView::kEnemyImageTag ? 40.0f : 330.0f, 230, 250, 250});
    }
    // A missing picture must not take the name below it away.
    EXPECT_EQ(child<engine::Label>(view, EnemyCollectionView::kJusticeNameTag)->getString(),
              "Kind officer");
}

}  // namespace
