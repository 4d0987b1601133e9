/*
 * Checks the shop's shelf: which tiles it holds and where, what they show, how taps and scrolling
 * act on them, and how the player leaves. Each test sets the save data up first and then enters
 * the shop, since the shelf is filled from it. Tiles are touched at world points, which move with
 * the shelf, so a point is taken anew after each scroll. The last part repeats the layout for
 * three window sizes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ShopItemData.h"
#include "engine/core/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "save/SaveData.h"
#include "scenes/field/FieldScene.h"
#include "scenes/shop/ShopItemListItemView.h"
#include "scenes/shop/ShopItemListLayer.h"
#include "scenes/shop/ShopItemSelector.h"
#include "scenes/shop/ShopScene.h"
#include "scenes/shop/ShopTestWorld.h"
#include "ui/DuvScrollView.h"

using engine::Vec2;

namespace {

// The world point of a tile's centre on the shelf as it is scrolled now.
Vec2 onScreen(const ShopItemListItemView* tile) {
    // The tiles are 200 points square. The result holds only until the shelf scrolls again.
    return tile->convertToWorldSpace({100, 100});
}

TEST(ShopShelf, ANewPlayersShelfHoldsTwelveTilesThreeToARowFromTheTop) {
    ShopTestWorld world;
    ShopScene* shop = world.enterShop();
    const std::vector<ShopItemListItemView*>& tiles = shop->getItemList()->getItemViews();
    std::vector<std::string> order;
    for (const ShopItemListItemView* tile : tiles) order.push_back(tile->getShopItem()->serialId);
    EXPECT_EQ(order, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "w1", "w2", "w3", "g1",
                                               "g2", "g3"}));
    // Rows and columns lie 210 apart, which leaves gaps of 10 between the tiles. The top row ends
    // at 916 + 200 = 1116, 20 below the upper edge of the list.
    const float rows[] = {916, 706, 496, 286};
    const float columns[] = {10, 220, 430};
    for (size_t i = 0; i < tiles.size(); ++i) {
        // Tile 7, "w2", for example, belongs in column 7 % 3 = 1 and row 7 / 3 = 2, at (220, 496).
        EXPECT_EQ(tiles[i]->getPosition(), Vec2(columns[i % 3], rows[i / 3])) << i;
    }
    EXPECT_EQ(shop->getItemList()->getContentSize().height, 1136);
    // Its top row is in view, and the first tile is selected.
    EXPECT_EQ(shop->getShelf()->getContentOffset(), Vec2(0, 696 - 1136));
    EXPECT_EQ(shop->getSelectedShopItem()->serialId, "1");
    EXPECT_TRUE(shop->getItemList()->getSelector()->isVisible());
    // The selector's frame starts 4 points to the left of and below the tile at (10, 916).
    EXPECT_EQ(shop->getItemList()->getSelector()->getPosition(), Vec2(6, 912));
}

TEST(ShopShelf, TilesShowCountsLevelsAndTheMarksOfWhatIsWorn) {
    ShopTestWorld world;
    // An entry with count 0 still shows its count, unlike a weapon that is not held, whose label
    // is hidden.
    world.hold("i1", 0);
    world.hold("w2", 2);
    ShopScene* shop = world.enterShop();
    EXPECT_EQ(world.tile("1")->getLabel()->getString(), "0 / 9");
    EXPECT_EQ(world.tile("w1")->getLabel()->getString(), "Lv 1");
    EXPECT_EQ(world.tile("w2")->getLabel()->getString(), "Lv 2");
    EXPECT_EQ(world.tile("w2")->getLabel()->getTextColor(), engine::Color4B(200, 255, 200, 255));
    // Not held: no level and no mark.
    EXPECT_FALSE(world.tile("w3")->getLabel()->isVisible());
    EXPECT_FALSE(world.tile("w3")->hasEquipIcon());
    EXPECT_TRUE(world.tile("w1")->hasEquipIcon());
    EXPECT_TRUE(world.tile("g1")->hasEquipIcon());
    EXPECT_FALSE(world.tile("w2")->hasEquipIcon());
    (void)shop;
}

TEST(ShopShelf, TheButtonsShownFollowWhatIsSelected) {
    ShopTestWorld world;
    // Added before the shop is entered, so that the shelf has a tile for the fragment to select.
    world.save().availableItemIDList.insert("k1");
    ShopScene* shop = world.enterShop();
    struct Case {
        const char* entry;
        bool equip;
        bool buy;
    };
    // Fragments and the bean are not for sale; only weapons and protectors are worn.
    for (const Case& c : {Case{"k1", false, false}, Case{"w2", true, true}, Case{"3", false, false},
                          Case{"1", false, true}, Case{"g3", true, true}}) {
        world.select(c.entry);
        EXPECT_EQ(shop->isButtonShown(ShopScene::kTagEquipButton), c.equip) << c.entry;
        EXPECT_EQ(shop->isButtonShown(ShopScene::kTagBuyButton), c.buy) << c.entry;
    }
}

TEST(ShopShelf, ATapSelectsButASwipeOfMoreThanTenPointsOnlyScrolls) {
    ShopTestWorld world;
    ShopScene* shop = world.enterShop();
    const Vec2 beer = onScreen(world.tile("2"));
    world.runner.tap(beer);
    EXPECT_EQ(shop->getSelectedShopItem()->serialId, "2");
    EXPECT_EQ(shop->getItemList()->getSelector()->getPosition(), Vec2(216, 912));

    // Lifted inside another tile after 11 points of travel: no selection.
    const Vec2 bean = onScreen(world.tile("3"));
    // From the centre, 11 points down are still well inside the tile, so only the length of the
    // way can keep it from being selected.
    world.runner.drag(bean, bean + Vec2(0, -11), 0.1);
    world.runner.advance(1);
    EXPECT_EQ(shop->getSelectedShopItem()->serialId, "2");
    // Ten points is still a tap.
    const Vec2 bean2 = onScreen(world.tile("3"));
    // The point is taken again because the swipe may have moved the shelf. This drag goes
    // sideways, so the limit is tried in the other direction too.
    world.runner.drag(bean2, bean2 + Vec2(-10, 0), 0.1);
    EXPECT_EQ(shop->getSelectedShopItem()->serialId, "3");

    // A tap in the gap between two tiles leaves the selection as it was.
    const Vec2 gap = onScreen(world.tile("4")) + Vec2(105, 0);
    world.runner.tap(gap);
    EXPECT_EQ(shop->getSelectedShopItem()->serialId, "3");
}

TEST(ShopShelf, DragAndWheelScrollTheShelfAndATileTappedAtAnEdgeComesIntoView) {
    ShopTestWorld world;
    ShopScene* shop = world.enterShop();
    DuvScrollView* shelf = shop->getShelf();
    // -440, the offset with the top row in view. An offset of 0 shows the lowest rows, so the
    // value grows as the player scrolls down the list.
    const float top = 696 - 1136;
    // The wheel towards the player shows the lower rows, and never more than the shelf.
    world.runner.scroll({320, 500}, -3);
    EXPECT_EQ(shelf->getContentOffset().y, top + 3 * engine::ScrollView::kPointsPerWheelNotch);
    world.runner.scroll({320, 500}, -10);
    // Ten notches would go past the end, so the offset stops at 0.
    EXPECT_EQ(shelf->getContentOffset().y, 0);
    world.runner.drag({320, 500}, {320, 300}, 0.2);
    world.runner.advance(1);
    // A drag down by 200 brings the upper rows back. Only 150 is asked for, so the exact distance
    // may differ a little.
    EXPECT_LT(shelf->getContentOffset().y, -150);
    EXPECT_EQ(shop->getSelectedShopItem()->serialId, "1");

    // Two notches up from the lowest rows, the second row stands mostly above the window: a
    // tap on the part still in sight selects it and scrolls it down into view.
    world.runner.scroll({320, 500}, -10);
    world.runner.scroll({320, 500}, 2);
    // 60 below the centre, 40 above the tile's lower edge, to hit the strip that is still in the
    // window.
    const Vec2 seen = onScreen(world.tile("5")) - Vec2(0, 60);
    // The window reaches from 260 to 260 + 696 = 956. A point above that would miss the shelf and
    // make the tap prove nothing.
    ASSERT_LT(seen.y, 260 + 696);
    world.runner.tap(seen);
    world.runner.advance(0.6);
    EXPECT_EQ(shop->getSelectedShopItem()->serialId, "5");
    // The tile starts at 706 and gets its 200 points of height plus 20 of space above it: 696 -
    // 926 = -230 puts that line on the window's upper edge.
    EXPECT_EQ(shelf->getContentOffset().y, 696 - 706 - 220);
    // Out of the window, a tile cannot be tapped through the panels over it.
    world.runner.scroll({320, 500}, 10);
    const Vec2 hidden = onScreen(world.tile("g3"));
    // Back at the offset -440 the tile's centre is at 260 + 386 - 440 = 206, below the window.
    ASSERT_LT(hidden.y, 260);
    world.runner.tap(hidden);
    EXPECT_EQ(shop->getSelectedShopItem()->serialId, "5");
}

TEST(ShopShelf, ASelectionRestartsTheLightFromTheTop) {
    ShopTestWorld world;
    ShopScene* shop = world.enterShop();
    ShopItemSelector* selector = shop->getItemList()->getSelector();
    world.runner.advance(0.4);
    const float halfway = selector->getLight()->getPositionY();
    EXPECT_LT(halfway, 300);
    world.select("w1");
    // Selecting moves the light to its starting height at once, even in the middle of a sweep.
    EXPECT_EQ(selector->getLight()->getPositionY(), 416);
    // It sweeps down in 0.8 s, waits 2 s, and starts again.
    world.runner.advance(0.9);
    // 0.1 s after the end of the sweep the light rests at its lowest point.
    EXPECT_EQ(selector->getLight()->getPositionY(), -208);
    world.runner.advance(2.0);
    // 2.9 s after the selection, the sweep and the wait have taken 2.8 s, so the next sweep is 0.1
    // s old. At a steady pace the light has come down an eighth of its 624 points, to 338.
    EXPECT_GT(selector->getLight()->getPositionY(), 300);
    EXPECT_TRUE(selector->isFlushingNow());
}

TEST(ShopShelf, BackButtonAndBackKeyBothReturnToTheFieldAsFromTheShop) {
    // Each way out gets its own world, so the count of sounds starts anew.
    for (bool useKey : {false, true}) {
        ShopTestWorld world;
        world.enterShop();
        if (useKey) {
            world.runner.pressBack();
        } else {
            world.tapButton(ShopScene::kTagBackButton);
        }
        world.runner.advance(1.5);
        auto* field = dynamic_cast<FieldScene*>(engine::Director::getInstance().getRunningScene());
        ASSERT_NE(field, nullptr) << useKey;
        // The button speaks once when it is tapped; the back key leaves without that voice.
        EXPECT_EQ(world.timesPlayed("voice/voice_button01_KETTEI02.mp3"), useKey ? 0 : 1);
    }
}

}  // namespace

namespace {

// A window size and the places expected for it, in world points.
struct ShopScreen {
    engine::Size frame;
    engine::Rect shelf;
    engine::Rect backButton;
    engine::Rect buyButton;
    float titleY;
};

class ShopScreenTest : public ::testing::TestWithParam<ShopScreen> {};

// Converts two opposite corners, so that a scaled node gives the size it has on the screen. This
// holds for nodes that are not rotated.
engine::Rect worldBox(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    const Vec2 origin = node->convertToWorldSpace({0, 0});
    const Vec2 corner = node->convertToWorldSpace({size.width, size.height});
    return {origin.x, origin.y, corner.x - origin.x, corner.y - origin.y};
}

TEST_P(ShopScreenTest, TheShelfAndTheButtonsStandWhereTheScreenHasRoomWithTheTopRowInView) {
    const ShopScreen& screen = GetParam();
    ShopTestWorld world(screen.frame);
    ShopScene* shop = world.enterShop();
    DuvScrollView* shelf = shop->getShelf();
    EXPECT_EQ(worldBox(shelf).origin, screen.shelf.origin);
    EXPECT_EQ(shelf->getViewSize(), screen.shelf.size);
    const float listHeight = shop->getItemList()->getContentSize().height;
    // The list's top lies on the window's top when the offset is the difference of their heights:
    // 696 - 1136 = -440 on the tall screen and 484 - 1136 = -652 on the shortest.
    EXPECT_EQ(shelf->getContentOffset().y, screen.shelf.size.height - listHeight);
    // The top row's tiles lie inside the window.
    const Vec2 firstTile = onScreen(world.tile("1"));
    // Half a tile above and below the centre. On the tall screen the centre is at 836, so the tile
    // ends at 936, under the edge at 956.
    EXPECT_LT(firstTile.y + 100, screen.shelf.origin.y + screen.shelf.size.height);
    EXPECT_GT(firstTile.y - 100, screen.shelf.origin.y);
    for (auto [tag, rect] : {std::pair{ShopScene::kTagBackButton, screen.backButton},
                             std::pair{ShopScene::kTagBuyButton, screen.buyButton}}) {
        const engine::Rect box = worldBox(shop->getChildByTag(tag));
        EXPECT_EQ(box.origin, rect.origin) << tag;
        EXPECT_EQ(box.size, rect.size) << tag;
    }
    EXPECT_EQ(shop->getChildByTag(ShopScene::kTagTitle)->getPositionY(), screen.titleY);
}

// The shelf loses height with the screen, and on the shortest it also starts 30 lower, with
// smaller buttons set 10 in from the sides. The title's height is 10 under the shelf's upper edge
// in each row, as in 260 + 696 - 10 = 946.
INSTANTIATE_TEST_SUITE_P(
    Screens, ShopScreenTest,
    ::testing::Values(
        ShopScreen{{640, 1136}, {0, 260, 640, 696}, {0, 0, 210, 100}, {430, 0, 210, 100}, 946},
        ShopScreen{{640, 960}, {0, 260, 640, 520}, {0, 0, 210, 100}, {430, 0, 210, 100}, 770},
        ShopScreen{{640, 854}, {0, 230, 640, 484}, {10, 0, 150, 66}, {480, 0, 150, 66}, 704}));

}  // namespace
