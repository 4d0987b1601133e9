#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>

#include "host/DeviceHeading.h"

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
constexpr double kFrame = 1.0 / 60;

double degrees(float radians) {
    return radians * 180 / std::numbers::pi;
}

// How far `a` lies from `b` around the circle, in degrees (0..180).
double apart(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

struct Turn {
    const char* what;
    double compassFrom, alphaFrom, compassTo, alphaTo;
    // The game's heading before and after, in degrees.
    double from, to;
};

void PrintTo(const Turn& turn, std::ostream* out) {
    *out << turn.what;
}

class DeviceHeadingTurn : public ::testing::TestWithParam<Turn> {};

// From one reading to the next the heading takes the short arc: every frame's heading lies on
// it, in [0, 360), and it ends at the second reading.
TEST_P(DeviceHeadingTurn, TakesTheShortArcAndEndsAtTheReading) {
    const Turn& turn = GetParam();
    DeviceHeading heading;
    ASSERT_TRUE(heading.read(turn.compassFrom, turn.alphaFrom, true));
    heading.step(kFrame);
    EXPECT_NEAR(apart(degrees(heading.heading()), turn.from), 0, 1e-4);
    ASSERT_TRUE(heading.read(turn.compassTo, turn.alphaTo, true));
    const double arc = apart(turn.from, turn.to);
    for (int frame = 0; frame < 120; ++frame) {
        heading.step(kFrame);
        const double now = degrees(heading.heading());
        ASSERT_GE(now, 0);
        ASSERT_LT(now, 360);
        // On the short arc: its distances to both ends add up to the arc.
        ASSERT_NEAR(apart(now, turn.from) + apart(now, turn.to), arc, 1e-3) << "frame " << frame;
    }
    EXPECT_NEAR(apart(degrees(heading.heading()), turn.to), 0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Readings, DeviceHeadingTurn,
                         ::testing::Values(
                             // alpha rises turning left, as the game's heading does
                             Turn{"alphaRightAcrossNorth", kNone, 10, kNone, 350, 10, 350},
                             Turn{"alphaLeftAcrossNorth", kNone, 350, kNone, 10, 350, 10},
                             Turn{"alphaAwayFromNorth", kNone, 180, kNone, 200, 180, 200},
                             // the compass rises turning right: the game's heading is its negative
                             Turn{"compassRightAcrossNorth", 350, kNone, 10, kNone, 10, 350},
                             Turn{"compassLeftAcrossNorth", 20, kNone, 340, kNone, 340, 20},
                             Turn{"compassFacingEast", 90, kNone, 100, kNone, 270, 260}),
                         [](const ::testing::TestParamInfo<Turn>& info) {
                             return std::string(info.param.what);
                         });

// The heading calms a reading's jump the same way at any frame rate and follows at once.
TEST(DeviceHeading, ClosesNineTenthsOfATurnInATenthOfASecondAtAnyFrameRate) {
    for (int framesPerSecond : {30, 60, 120}) {
        DeviceHeading heading;
        heading.read(kNone, 100, true);
        heading.read(kNone, 120, true);
        const int frames = framesPerSecond / 10;
        for (int i = 0; i < frames; ++i) heading.step(1.0 / framesPerSecond);
        EXPECT_NEAR(degrees(heading.heading()), 118, 1e-3) << framesPerSecond << " a second";
        for (int i = 0; i < framesPerSecond; ++i) heading.step(1.0 / framesPerSecond);
        EXPECT_NEAR(degrees(heading.heading()), 120, 1e-3) << framesPerSecond << " a second";
    }
}

// Turning round and round never leaves [0, 2pi), and the heading stays on its readings.
TEST(DeviceHeading, ManyTurnsStayWithinOneTurn) {
    DeviceHeading heading;
    for (int step = 0; step <= 3000; ++step) {
        heading.read(kNone, std::fmod(step * 7.0, 360.0), false);
        heading.step(kFrame);
        ASSERT_GE(heading.heading(), 0.0f);
        ASSERT_LT(heading.heading(), static_cast<float>(2 * std::numbers::pi));
    }
    for (int i = 0; i < 120; ++i) heading.step(kFrame);
    EXPECT_NEAR(apart(degrees(heading.heading()), std::fmod(3000 * 7.0, 360.0)), 0, 1e-3);
}

// The best kind of reading seen is kept: a compass over any alpha, an absolute alpha over a
// relative one; an event without a heading (a desktop's nulls) is no reading.
TEST(DeviceHeading, KeepsTheBestSourceItHasSeen) {
    DeviceHeading heading;
    EXPECT_FALSE(heading.read(kNone, kNone, true));
    EXPECT_FALSE(heading.hasReading());
    heading.step(kFrame);
    EXPECT_EQ(heading.heading(), 0.0f);

    EXPECT_TRUE(heading.read(kNone, 30, false));
    EXPECT_EQ(heading.source(), DeviceHeading::Source::RelativeAlpha);
    EXPECT_TRUE(heading.read(kNone, 60, true));
    EXPECT_EQ(heading.source(), DeviceHeading::Source::AbsoluteAlpha);
    // A new kind starts the heading where it says, with no turn towards it.
    EXPECT_NEAR(degrees(heading.heading()), 60, 1e-4);
    EXPECT_FALSE(heading.read(kNone, 200, false));
    EXPECT_TRUE(heading.read(90, 200, true));
    EXPECT_EQ(heading.source(), DeviceHeading::Source::Compass);
    EXPECT_NEAR(degrees(heading.heading()), 270, 1e-4);
    EXPECT_FALSE(heading.read(kNone, 10, true));
    for (int i = 0; i < 60; ++i) heading.step(kFrame);
    EXPECT_NEAR(degrees(heading.heading()), 270, 1e-4);
}

// Readings and frames from outside are taken with limits: angles of many turns, a frame of
// no length, of hours or of no number.
TEST(DeviceHeading, OutlandishReadingsAndFramesStayWithinBounds) {
    DeviceHeading heading;
    heading.read(kNone, 360.0 * 1e6 + 45, true);
    EXPECT_NEAR(degrees(heading.heading()), 45, 1e-3);
    heading.read(kNone, -315, true);  // the same direction
    heading.step(kNone);
    heading.step(-5);
    EXPECT_NEAR(degrees(heading.heading()), 45, 1e-3);
    heading.read(kNone, 90, true);
    heading.step(1e9);
    EXPECT_NEAR(degrees(heading.heading()), 90, 1e-3);
    EXPECT_FALSE(heading.read(std::numeric_limits<double>::infinity(), kNone, true));
}

}  // namespace
