/*
 * Exercises three small views of the game one at a time: the bobbing count badge, the rocking
 * character and the turning card. The badge tests advance the clock and read positions, while the
 * character test and the first part of the card test call the step method directly, so their
 * results depend on the number of calls and not on time. Each test builds its own stage, so no
 * view state passes between them.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "scenes/maingame/MainGameDustCountView.h"
#include "scenes/maingame/MainGameYellCharaView.h"
#include "scenes/maingame/RareColleCardView.h"
#include "scenes/maingameviews/MainGameViewsStage.h"

namespace {

// Places the badge with its rest height at 120; the band of 120 to 140 in the tests follows from
// this position.
MainGameDustCountView* addBadge(MainGameViewsStage& stage) {
    MainGameDustCountView* badge = MainGameDustCountView::create();
    badge->setContentSize({80, 80});
    badge->initView();
    badge->setPosition(360, 120);
    stage.scene->addChild(badge, 900, 900);
    return badge;
}

TEST(MainGameViewsCountBadge, ShowsTheCountAndBobsTwentyPointsEveryTwoSeconds) {
    MainGameViewsStage stage;
    MainGameDustCountView* badge = addBadge(stage);
    badge->updateCountView(7);
    EXPECT_EQ(static_cast<engine::Label*>(badge->getChildByTag(1))->getString(), "7");
    badge->appearAction();
    EXPECT_TRUE(badge->isVisible());
    // The samples fall at 1.5, 2.0 and 3.5 s: the top, the rest height and, one 2 s period after
    // the first sample, the top again.
    stage.seconds(1.5);
    EXPECT_NEAR(badge->getPositionY(), 140, 0.5);
    stage.seconds(0.5);
    EXPECT_NEAR(badge->getPositionY(), 120, 0.5);
    stage.seconds(1.5);
    EXPECT_NEAR(badge->getPositionY(), 140, 0.5) << "the bob goes on";
}

TEST(MainGameViewsCountBadge, APauseStopsTheBobAndResumingKeepsItInItsBand) {
    MainGameViewsStage stage;
    MainGameDustCountView* badge = addBadge(stage);
    badge->appearAction();
    stage.seconds(0.75);
    badge->stopInitAction();
    const float stoppedAt = badge->getPositionY();
    stage.seconds(1.0);
    EXPECT_EQ(badge->getPositionY(), stoppedAt);
    EXPECT_FALSE(badge->getIsMoving());

    // The bob was stopped partway. A restart that took the current height as its new base could
    // climb past 140, as could two bobs added together; the 300 frames below cover two full
    // periods to show it.
    badge->startInitAction();
    badge->startInitAction();  // a second start does not stack a second bob
    float low = 1e9, high = -1e9;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        stage.world.runner.stepFrame();
        low = std::min(low, badge->getPositionY());
        high = std::max(high, badge->getPositionY());
    }
    EXPECT_GE(low, 120 - 0.01);
    EXPECT_LE(high, 140 + 0.01);
    EXPECT_NEAR(high, 140, 0.5);

    // Thrown: back at its place, hidden and still.
    badge->disappearAction();
    EXPECT_EQ(badge->getPosition(), engine::Vec2(360, 120));
    EXPECT_FALSE(badge->isVisible());
    stage.seconds(1.0);
    EXPECT_EQ(badge->getPosition(), engine::Vec2(360, 120));
}

TEST(MainGameViewsYellChara, RocksEverySevenStepsAndStandsUpWithTheWrongBoxFace) {
    MainGameViewsStage stage;
    MainGameYellCharaView* chara = MainGameYellCharaView::create();
    chara->setContentSize({240, 240});
    chara->initView();
    chara->setPosition(560, 30);
    stage.scene->addChild(chara, 3, 3);
    engine::Sprite* body = chara->getChara();
    EXPECT_EQ(chara->convertToWorldSpace(body->getPosition()), engine::Vec2(470, 30));

    std::vector<float> rotations;
    for (int step = 1; step <= 21; ++step) {
        chara->updateCharaView();
        // The sixth call of each seven must still show the previous lean, which proves that the
        // change falls on the seventh: calls 7, 14 and 21 give 20, -5 and 20.
        if (step % 7 == 6) {
            EXPECT_EQ(body->getRotation(), rotations.empty() ? 0 : rotations.back());
        }
        if (step % 7 == 0) rotations.push_back(body->getRotation());
    }
    EXPECT_EQ(rotations, (std::vector<float>{20, -5, 20}));

    auto texture = [&](int holder) {
        return static_cast<engine::SpriteBatchNode*>(chara->getChildByTag(holder))->getTexture();
    };
    ASSERT_NE(texture(3), nullptr);
    ASSERT_NE(texture(4), nullptr);
    EXPECT_EQ(body->getTexture(), texture(3));
    // The lean is 20 at this point, so the 0 read below comes from the change of face itself.
    chara->changeToNgState();
    EXPECT_EQ(body->getTexture(), texture(4));
    EXPECT_EQ(body->getRotation(), 0);
    chara->changeToNormalState();
    EXPECT_EQ(body->getTexture(), texture(3));
    EXPECT_EQ(body->getRotation(), 0) << "the normal face keeps the leaning as it is";
    EXPECT_EQ(chara->getCommentPoint(), engine::Vec2(360, 230));
}

TEST(MainGameViewsCardView, NarrowsToAnEdgeTurnsOverAndWidensAgain) {
    MainGameViewsStage stage;
    RareColleCardView* card = RareColleCardView::create();
    card->setContentSize({200, 244});
    card->initView();
    stage.scene->addChild(card);
    engine::Node* inner = card->getChildByTag(1);

    // One turn step at a time (no frame passes, so the scheduled next step never fires).
    std::vector<float> scales;
    std::vector<bool> faces;
    // Thirteen calls cover one half turn: the width falls from 1 in steps of 0.2, passes 0.01 and
    // 0 at the edge, then climbs back to 1 with the other face showing.
    for (int turn = 0; turn < 13; ++turn) {
        card->kurukuru();
        scales.push_back(inner->getScaleX());
        faces.push_back(inner->getChildByTag(2)->isVisible());
        EXPECT_NE(inner->getChildByTag(2)->isVisible(), inner->getChildByTag(3)->isVisible());
    }
    const std::vector<float> expected{1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.01f, 0.0f,
                                      0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(scales[i], expected[i], 1e-5) << i;
    EXPECT_TRUE(faces[4]);
    EXPECT_FALSE(faces[5]) << "the back shows from the edge on";
    EXPECT_FALSE(faces[12]);

    // Left alone it keeps turning until it is stopped.
    std::set<float> seen;
    // Half a second of frames must give at least five different widths, which a card stuck at one
    // or two scales would fail.
    for (int frame = 0; frame < 30; ++frame) {
        stage.world.runner.stepFrame();
        seen.insert(inner->getScaleX());
    }
    EXPECT_GE(seen.size(), 5u);
    card->stopCardAction();
    const float stopped = inner->getScaleX();
    stage.seconds(0.2);
    EXPECT_EQ(inner->getScaleX(), stopped);
}

}  // namespace
