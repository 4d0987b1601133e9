#include <gtest/gtest.h>

#include "scenes/field/FieldIntervalRules.h"

namespace {

struct AppearCase {
    int64_t elapsed;
    int objects;
    int expected;
};

}  // namespace

TEST(FieldIntervalRules, AppearCountFollowsTheWorkedValues) {
    const AppearCase cases[] = {
        {25, 0, 1},     // 25 / 10 = 2, then 25 / 20
        {120, 4, 6},    // 120 / 50 = 2, then 120 / 20
        {9, 0, 0},      // not yet ten seconds
        {10, 0, 1},     // exactly one step: no second division
        {3600, 0, 36},  // an hour away: enough for a full field
        {49, 4, 0},     // a fuller field waits longer
        {-30, 0, 0},    // a clock set back asks for nothing
    };
    for (const AppearCase& c : cases) {
        EXPECT_EQ(FieldIntervalRules::appearCount(c.elapsed, c.objects), c.expected)
            << c.elapsed << " s with " << c.objects << " objects";
    }
}

TEST(FieldIntervalRules, RecoveryIsAPercentPerTenSecondsCappedAtAll) {
    EXPECT_EQ(FieldIntervalRules::recoveryPercent(-5), 0);
    EXPECT_EQ(FieldIntervalRules::recoveryPercent(9), 0);
    EXPECT_EQ(FieldIntervalRules::recoveryPercent(10), 1);
    EXPECT_EQ(FieldIntervalRules::recoveryPercent(3600), 360);

    EXPECT_EQ(FieldIntervalRules::recoveryAmount(100, 360), 100);  // capped at 100 %
    EXPECT_EQ(FieldIntervalRules::recoveryAmount(110, 50), 55);
    EXPECT_EQ(FieldIntervalRules::recoveryAmount(7, 1), 1);    // 0.07 rounds up to one point
    EXPECT_EQ(FieldIntervalRules::recoveryAmount(150, 3), 4);  // 4.5 truncates
}
