#include "shell/step_clock.h"
#include "tests/support/manual_time.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

struct StepClockTest : ::testing::Test {
    testing_support::ManualTime time;
    int dueCalls = 0;
    shell::StepClock clock{time, 100, [this] { ++dueCalls; }};
};

TEST_F(StepClockTest, GivesOneStepPerPeriodHoweverOftenItIsAsked)
{
    clock.Request();
    clock.Request();
    EXPECT_FALSE(clock.Take());
    time.Advance(9ms);
    EXPECT_FALSE(clock.Take());
    time.Advance(1ms);
    EXPECT_EQ(dueCalls, 1);
    EXPECT_TRUE(clock.Take());
    EXPECT_FALSE(clock.Take()) << "an extra paint is not an extra step";
}

// Takes every step that is due, as a paint does, asking for the next after each.
int TakeAll(shell::StepClock& clock)
{
    int steps = 0;
    while (clock.Take()) {
        ++steps;
        clock.Request();
    }
    return steps;
}

TEST_F(StepClockTest, APaintSlowerThanThePaceStillMovesEvenly)
{
    // Paints every 15 ms at 100 steps a second: 2, 1, 2, 1 ... steps, 100 in a second.
    clock.Request();
    int steps = 0;
    for (int paint = 0; paint < 1000 / 15; ++paint) {
        time.Advance(15ms);
        const int taken = TakeAll(clock);
        ASSERT_GE(taken, 1) << paint;
        ASSERT_LE(taken, 2) << paint;
        steps += taken;
    }
    EXPECT_NEAR(steps, 99, 1);
}

TEST_F(StepClockTest, AfterAStallTheMotionResumesWithoutRushing)
{
    clock.Request();
    time.Advance(10ms);
    ASSERT_EQ(TakeAll(clock), 1);
    time.Advance(1000ms);  // the window could not paint for a second
    EXPECT_EQ(TakeAll(clock), shell::StepClock::kMostStepsBehind + 1);
    time.Advance(10ms);
    EXPECT_EQ(TakeAll(clock), 1);
}

TEST_F(StepClockTest, StopsTickingWhenNothingMoves)
{
    clock.Request();
    time.Advance(10ms);
    ASSERT_TRUE(clock.Take());
    time.Advance(10ms);
    EXPECT_EQ(time.ActiveTimers(), 0u);
    time.Advance(100ms);
    EXPECT_EQ(dueCalls, 1);
}

}  // namespace
