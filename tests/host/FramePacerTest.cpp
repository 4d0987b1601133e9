#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "host/FramePacer.h"

namespace {

using Clock = FramePacer::Clock;
using std::chrono::milliseconds;

// A loop on a pretend clock: each frame takes `work` to draw and show, then the pacer may
// make it wait. Answers the times at which frames started.
std::vector<Clock::time_point> runFrames(FramePacer& pacer, Clock::time_point& now,
                                         const std::vector<milliseconds>& work) {
    std::vector<Clock::time_point> starts;
    for (milliseconds frame : work) {
        starts.push_back(now);
        now += frame;
        pacer.waitForNextFrame(now);
    }
    return starts;
}

// A pacer of 16 ms frames on a pretend clock whose sleeps move it on.
struct PacedLoop {
    PacedLoop()
        : pacer([this](Clock::time_point until) {
              EXPECT_GT(until, now);  // never asked to sleep into the past
              now = until;
          }) {
        pacer.setInterval(milliseconds(16));
        pacer.restart(now);
    }
    std::vector<Clock::time_point> run(const std::vector<milliseconds>& work) {
        return runFrames(pacer, now, work);
    }

    const Clock::time_point start{std::chrono::seconds(1000)};
    Clock::time_point now = start;
    FramePacer pacer;
};

TEST(FramePacer, FramesThatTakeNoTimeComeOncePerInterval) {
    PacedLoop loop;
    std::vector<Clock::time_point> starts =
        loop.run(std::vector<milliseconds>(60, milliseconds(0)));
    for (size_t i = 0; i < starts.size(); ++i) {
        EXPECT_EQ(starts[i] - loop.start, milliseconds(16) * static_cast<int>(i)) << i;
    }
}

TEST(FramePacer, AShowThatWaitsForTheRefreshIsNotMadeToWaitAgain) {
    // A present that itself waits most of the interval: the pacer adds only what is left.
    PacedLoop loop;
    loop.run(std::vector<milliseconds>(10, milliseconds(15)));
    EXPECT_EQ(loop.now - loop.start, milliseconds(160));
}

TEST(FramePacer, ALateLoopStartsANewScheduleInsteadOfRushing) {
    PacedLoop loop;
    // A frame of 100 ms (a dragged window), then quick ones: they come an interval apart
    // again at once, not bunched to make up for the lost frames.
    std::vector<Clock::time_point> starts =
        loop.run({milliseconds(100), milliseconds(1), milliseconds(1)});
    Clock::time_point after = loop.now;
    loop.run({milliseconds(1)});
    EXPECT_EQ(starts[2] - starts[1], milliseconds(16));
    EXPECT_EQ(loop.now - after, milliseconds(16));
}

TEST(FramePacer, TheIntervalIsTheDisplaysRefreshOrTheGamesIfLonger) {
    const struct {
        int refreshRate;
        double gameInterval;
        double expectedSeconds;
    } cases[] = {
        {60, 1.0 / 60, 1.0 / 60}, {144, 1.0 / 60, 1.0 / 60}, {30, 1.0 / 60, 1.0 / 30},
        {0, 0, 1.0 / 60},         {-1, 1.0 / 120, 1.0 / 60}, {120, 1.0 / 240, 1.0 / 120},
    };
    for (const auto& c : cases) {
        const double seconds =
            std::chrono::duration<double>(FramePacer::intervalFor(c.refreshRate, c.gameInterval))
                .count();
        EXPECT_NEAR(seconds, c.expectedSeconds, 1e-9) << c.refreshRate << " " << c.gameInterval;
    }
}

}  // namespace
