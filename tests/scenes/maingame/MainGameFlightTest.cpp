/*
 * Throws pieces of dust by flicks and follows them step by step, checking when a flick becomes a
 * throw, how the piece rises and falls, and how it drifts sideways. Each suite feeds a table of
 * cases to one test body, and the operator<< beside each case type gives gtest a readable text for
 * a failing case. The bodies build a world, start the game on one piece, flick, then fetch the
 * flying piece. Where steps follow, the pointer is compared with flyingPiece() again before the
 * piece is read.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "save/FieldObjData.h"
#include "scenes/maingame/MainGameDustView.h"
#include "scenes/maingame/MainGameScene.h"
#include "scenes/maingame/MainGameTestWorld.h"

namespace {

struct FlickCase {
    int dx;
    int dy;
    bool throws;
    // The sign is opposite to the flick: 141 points to the right give -20, while 140 still give 0.
    int moveX;
};

std::ostream& operator<<(std::ostream& out, const FlickCase& c) {
    return out << "flick " << c.dx << "," << c.dy;
}

class MainGameFlickTest : public testing::TestWithParam<FlickCase> {};

TEST_P(MainGameFlickTest, ThrowsOnlyAboveFiftyPointsUpAndDriftsOnlyBeyondHundredForty) {
    const FlickCase& c = GetParam();
    MainGameTestWorld world;
    FieldObjData* can = world.putDust("d01");
    world.startGame(can);

    world.flick(c.dx, c.dy);
    MainGameDustView* piece = world.flyingPiece();
    EXPECT_EQ(piece != nullptr, c.throws);
    // The piece is marked as deleted by the throw itself; no control step has been run since the
    // flick.
    EXPECT_EQ(world.scene->getCurrentObj()->deleteFlg, c.throws);
    if (piece != nullptr) {
        EXPECT_EQ(piece->moveX, c.moveX);
    }
}

INSTANTIATE_TEST_SUITE_P(MainGame, MainGameFlickTest,
                         testing::Values(FlickCase{0, 50, false, 0}, FlickCase{0, 51, true, 0},
                                         FlickCase{0, -200, false, 0}, FlickCase{300, 40, false, 0},
                                         FlickCase{140, 100, true, 0},
                                         FlickCase{141, 100, true, -20},
                                         FlickCase{-140, 100, true, 0},
                                         FlickCase{-141, 100, true, 20}));

// rises and falls count control steps, riseStep and fallStep are points per step. On the 1136
// screen a flick of 179 climbs 6 x 112 = 672 points and then sinks 7 x 46 = 322.
struct FlightCase {
    float screenHeight;
    int dy;
    int progressStep;
    int rises;
    int falls;
    int riseStep;
    int fallStep;
};

std::ostream& operator<<(std::ostream& out, const FlightCase& c) {
    return out << "screen height " << c.screenHeight << ", flick " << c.dy;
}

class MainGameFlightShapeTest : public testing::TestWithParam<FlightCase> {};

// With the heading at 0 no box stands where the piece flies, so it flies its whole arc.
TEST_P(MainGameFlightShapeTest, RisesThenFallsByTheStepsOfItsFlickAndScreen) {
    const FlightCase& c = GetParam();
    MainGameTestWorld world({640, c.screenHeight});
    world.startGame(world.putDust("d03"));
    // Ten points sideways stay within the 140 that cause no drift, so x must hold at 258.
    world.flick(10, c.dy);
    MainGameDustView* piece = world.flyingPiece();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->progressStep, c.progressStep);
    EXPECT_EQ(piece->riseStep, c.riseStep);
    EXPECT_EQ(piece->fallStep, c.fallStep);

    float y = piece->getPositionY();
    EXPECT_EQ(y, MainGameScene::kDustRestY);
    std::vector<float> moves;
    while (world.flyingPiece() == piece && moves.size() < 40) {
        world.steps(1);
        // The step that ends the flight adds no move, and the old pointer is not read after it.
        if (world.flyingPiece() != piece) break;
        moves.push_back(piece->getPositionY() - y);
        y = piece->getPositionY();
        EXPECT_EQ(piece->getPositionX(), 258);
    }
    std::vector<float> expected(c.rises, static_cast<float>(c.riseStep));
    // The resize appends the falling steps behind the rising ones. A fallStep of -1 becomes +1
    // here: that piece still climbs a point per step in its second half.
    expected.resize(c.rises + c.falls, static_cast<float>(-c.fallStep));
    EXPECT_EQ(moves, expected);
}

INSTANTIATE_TEST_SUITE_P(MainGame, MainGameFlightShapeTest,
                         testing::Values(FlightCase{1136, 179, 68, 6, 7, 112, 46},
                                         FlightCase{1136, 180, 51, 8, 9, 109, 65},
                                         FlightCase{854, 139, 68, 6, 7, 65, -1},
                                         FlightCase{854, 140, 51, 8, 9, 74, 30}));

}  // namespace

namespace {

struct SeamCase {
    // 6.2586 of a full turn of 6.2832 is about 5100 of the 5120 points, one drift step of 20 short
    // of the seam.
    float heading;
    int dx;
    // Points moved across the screen per step.
    int drift;
};

std::ostream& operator<<(std::ostream& out, const SeamCase& c) {
    return out << "heading " << c.heading << ", flick " << c.dx;
}

class MainGameSeamTest : public testing::TestWithParam<SeamCase> {};

// The panorama wraps at 5120 points; a piece crossing that seam, or thrown just before it,
// keeps its steady course on the screen.
TEST_P(MainGameSeamTest, APieceKeepsItsCourseAcrossTheSeamOfThePanorama) {
    const SeamCase& c = GetParam();
    MainGameTestWorld world;
    world.startGame(world.putDust("d03"));
    // The first heading lays out the ring, so 0 is given before the heading under test.
    world.heading(0);
    world.heading(c.heading);
    world.steps(1);
    world.flick(c.dx, 100);
    MainGameDustView* piece = world.flyingPiece();
    ASSERT_NE(piece, nullptr);
    // Twelve steps stay inside the thirteen that a weak flick flies. The place is reckoned from
    // the start, 258 + 20 x 12 = 498 at the end, so a single jump would show in every later step.
    for (int step = 1; step <= 12; ++step) {
        world.steps(1);
        ASSERT_EQ(world.flyingPiece(), piece);
        EXPECT_EQ(piece->getPositionX(), 258 + c.drift * step) << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(MainGame, MainGameSeamTest,
                         testing::Values(SeamCase{0.0f, 200, 20}, SeamCase{6.2586f, 0, 0},
                                         SeamCase{6.2586f, 200, 20}));

}  // namespace
