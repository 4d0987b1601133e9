/*
 * Checks what the game tells the player: the how-to pages that hold a new game paused, the bubbles
 * that name an offered piece, and the filling of names into texts. The scene tests find pages and
 * bubbles by their tags among the scene's children and compare their contents, while the last test
 * calls the formatter alone.
 */
#include <gtest/gtest.h>

#include "data/MainData.h"
#include "engine/nodes/Label.h"
#include "save/SaveData.h"
#include "scenes/maingame/MainGameScene.h"
#include "scenes/maingame/MainGameTestWorld.h"
#include "ui/GameSysCommentView.h"
#include "ui/HowtoDispLayer.h"
#include "ui/MainGameCommentPasteLayer.h"
#include "ui/NumberFormat.h"

namespace {

// Reads the feed's bubbles in their stored order. The casts are unchecked, so the tags must belong
// to nodes of these types.
std::vector<std::string> bubbleTexts(const MainGameScene& scene) {
    auto* feed = static_cast<MainGameCommentPasteLayer*>(
        scene.getChildByTag(MainGameScene::kCommentFeedTag));
    std::vector<std::string> texts;
    for (GameSysCommentView* bubble : feed->getCommentViews()) {
        texts.push_back(
            static_cast<engine::Label*>(bubble->getChildByTag(GameSysCommentView::kLabelTag))
                ->getString());
    }
    return texts;
}

TEST(MainGameGuidance, ANewPlayerReadsBothHowtoPagesBeforeTheGameRuns) {
    MainGameTestWorld world;
    // The world marks both pages as read, so they are forgotten again before the game starts.
    world.save().finishedHowto.clear();
    MainGameScene* game = world.startGame(world.putDust("d01"));
    // Looked up anew on each call, because a tap replaces the page or takes it away.
    auto page = [&] {
        return static_cast<HowtoDispLayer*>(game->getChildByTag(MainGameScene::kHowtoTag));
    };
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->getHowtoId(), "0");
    EXPECT_TRUE(game->getIsPaused());

    world.runner.tap({320, 500});
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->getHowtoId(), "1");
    EXPECT_EQ(world.save().finishedHowto, (std::set<std::string>{"0", "1"}));
    EXPECT_TRUE(game->getIsPaused());
    // The page keeps the finger: no throw.
    world.flick(0, 100);
    EXPECT_EQ(world.flyingPiece(), nullptr);

    world.runner.tap({320, 500});
    EXPECT_EQ(page(), nullptr);
    EXPECT_FALSE(game->getIsPaused());
}

TEST(MainGameGuidance, AnOfferedPieceIsNamedAndItsBoxJoinsTheCheeringLines) {
    MainGameTestWorld world;
    MainGameScene* game = world.startGame(world.putDust("d03"));
    const std::string intro = "This one goes in the burnables bin!";
    EXPECT_EQ(bubbleTexts(*game),
              (std::vector<std::string>{"Look, some litter: Scrap paper!", intro}));
    std::vector<std::string> lines = world.master().zabboCommentsEn;
    // The intro comes after the master's own lines; the comparison fixes that order too.
    lines.push_back(intro);
    EXPECT_EQ(game->getYellLines(), lines);
}

// A place without a word becomes empty, %% becomes one percent sign, and other marks such as %d,
// as well as a lone % at the end, stay as they are.
TEST(MainGameTextFill, NamesFillTheirPlacesAndNothingReadsPastThem) {
    EXPECT_EQ(NumberFormat::formatWords("%sが落ちとるで！", {"空き缶"}), "空き缶が落ちとるで！");
    EXPECT_EQ(NumberFormat::formatWords("「%s」と「%s」", {"燃えるゴミ"}), "「燃えるゴミ」と「」");
    EXPECT_EQ(NumberFormat::formatWords("%d%% %x", {"a"}), "%d% %x");
    EXPECT_EQ(NumberFormat::formatWords("end %", {}), "end %");
}

}  // namespace
