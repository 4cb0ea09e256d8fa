#include "shell/core/step_clock.h"
#include "tests/support/manual_time.h"
#include "tests/support/uneven_time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

using namespace std::chrono_literals;

namespace {

struct StepClockTest : ::testing::Test {
    testing_support::ManualTime time;
    std::vector<int> ticks;  // the steps each tick brought
    shell::StepClock clock{time, 100, [this](int steps) { ticks.push_back(steps); }};

    int Steps() const { return std::accumulate(ticks.begin(), ticks.end(), 0); }
};

TEST_F(StepClockTest, GivesOneStepPerPeriodFromItsStart)
{
    clock.Start();
    clock.Start();
    time.Advance(9ms);
    EXPECT_EQ(Steps(), 0);
    time.Advance(1ms);
    EXPECT_EQ(ticks, (std::vector<int>{1}));
    time.Advance(990ms);
    EXPECT_EQ(Steps(), 100) << "starting twice is one motion";
}

TEST_F(StepClockTest, ATimerCoarserThanThePeriodStillKeepsThePace)
{
    // At pace 20 a timer cannot wait less than a millisecond of the wall clock, 20 ms of the
    // clock's time: each tick then brings the two steps due since the last.
    testing_support::UnevenTime coarse(time, 20, 20);
    int steps = 0;
    shell::StepClock fast(coarse, 100, [&](int due) { steps += due; });
    fast.Start();
    time.Advance(10000ms);
    EXPECT_NEAR(steps, 1000, 2);
}

TEST_F(StepClockTest, APeriodOfNoWholeMillisecondsIsKeptFromTheFirstSteps)
{
    // 62.5 ms a step, with timers that wait in whole milliseconds of the wall clock (at pace
    // 4, 4 ms of the clock's time): a period rounded to 63 ms, or a repeated wait rounded to
    // 64, would bring the 16th step 8 or 24 ms late, and 158 or 156 steps in 10 s.
    for (double pace : {1.0, 4.0, 20.0}) {
        const long grain = static_cast<long>(pace);
        testing_support::UnevenTime uneven(time, grain, pace);
        int steps = 0;
        shell::StepClock sixteen(uneven, 16, [&](int due) { steps += due; });
        const std::chrono::milliseconds start = time.Now();
        sixteen.Start();
        while (steps < 16)
            time.Advance(1ms);
        EXPECT_NEAR(static_cast<double>((time.Now() - start).count()), 1000, static_cast<double>(grain)) << "at pace " << pace;
        time.Advance(start + 10000ms - time.Now());
        EXPECT_NEAR(steps, 160, 1) << "at pace " << pace;
    }
}

TEST_F(StepClockTest, AfterAStallTheMotionResumesWithoutRushing)
{
    clock.Start();
    time.Advance(10ms);
    ASSERT_EQ(Steps(), 1);
    testing_support::UnevenTime stalled(time, 1000, 1);
    int steps = 0;
    shell::StepClock late(stalled, 100, [&](int due) { steps += due; });
    late.Start();
    time.Advance(1000ms);  // the window could not take its step for a second
    EXPECT_EQ(steps, shell::kMostPeriodsBehind);
}

TEST_F(StepClockTest, StopsTickingWhenTheMotionStops)
{
    shell::StepClock once(time, 100, [&](int) { once.Stop(); });
    once.Start();
    time.Advance(10ms);
    EXPECT_FALSE(once.Running());
    EXPECT_EQ(time.ActiveTimers(), 0u);
}

}  // namespace
