// Where the battle's panels stand on each screen (the 640 x 960 one has the short screen's
// small panels, as far below its top as there).
#include <gtest/gtest.h>

#include "engine/base/Size.h"
#include "save/SaveData.h"
#include "scenes/battle/BattleTestWorld.h"
#include "scenes/battle/GameScene.h"
#include "ui/HowtoDispLayer.h"

namespace {

struct Place {
    float x, y, width, height;
};

// What one screen size should give. The rectangles hold a node's position and its content size
// before scaling, and panelScale is compared with the header alone: at 0.65 its 640 x 220 content
// covers 416 x 143.
struct LayoutCase {
    engine::Size screen;
    Place header, status, pause, feed;
    float panelScale;
    Place howto;
};

class BattleLayout : public ::testing::TestWithParam<LayoutCase> {};

// A failed ASSERT leaves only this function, not the calling test; it stands first because the two
// checks below dereference the node. `what` names the panel in the failure message.
void expectPlace(const engine::Node* node, const Place& place, const char* what) {
    ASSERT_NE(node, nullptr) << what;
    EXPECT_EQ(node->getPosition(), engine::Vec2(place.x, place.y)) << what;
    EXPECT_EQ(node->getContentSize(), engine::Size(place.width, place.height)) << what;
}

TEST_P(BattleLayout, PanelsStandInTheirScreensRectangles) {
    const LayoutCase& c = GetParam();
    BattleTestWorld world(c.screen);
    // The test world starts past the how-to pages. Page "2" has to be unfinished again before the
    // battle starts, or there would be no how-to page to measure.
    world.save().finishedHowto.erase("2");
    GameScene* battle = world.startBattle(world.putEnemy("a01"));
    const engine::Node* header = battle->getChildByTag(GameScene::kHeaderTag);
    expectPlace(header, c.header, "header");
    EXPECT_FLOAT_EQ(header->getScale(), c.panelScale);
    expectPlace(battle->getChildByTag(GameScene::kStatusTag), c.status, "status");
    expectPlace(battle->getChildByTag(GameScene::kPauseButtonTag), c.pause, "pause button");
    expectPlace(battle->getChildByTag(GameScene::kCommentFeedTag), c.feed, "comment feed");
    expectPlace(battle->getChildByTag(GameScene::kHowtoTag), c.howto, "how-to page");
}

// The feed ends where the header begins: 600 + 216 = 816 on the tall screen, 446 + 268 = 714 and
// 340 + 268 = 608 on the others. The 960 row is the 854 row with its panels raised by 106, the
// difference in height, so a change to one needs the same change in the other. The tall screen's
// how-to page is wider than the screen and centred: (640 - 768) / 2 = -64.
INSTANTIATE_TEST_SUITE_P(Screens, BattleLayout,
                         ::testing::Values(LayoutCase{{640, 1136},
                                                      {0, 816, 640, 220},
                                                      {320, 820, 320, 100},
                                                      {530, 700, 100, 100},
                                                      {0, 600, 640, 216},
                                                      1.0f,
                                                      {-64, 0, 768, 1136}},
                                           LayoutCase{{640, 960},
                                                      {0, 714, 640, 220},
                                                      {210, 716, 320, 100},
                                                      {570, 806, 66, 66},
                                                      {0, 446, 640, 268},
                                                      0.65f,
                                                      {0, 0, 640, 960}},
                                           LayoutCase{{640, 854},
                                                      {0, 608, 640, 220},
                                                      {210, 610, 320, 100},
                                                      {570, 700, 66, 66},
                                                      {0, 340, 640, 268},
                                                      0.65f,
                                                      {0, 0, 640, 854}}));

}  // namespace
