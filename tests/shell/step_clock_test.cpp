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

TEST_F(StepClockTest, KeepsItsPaceAndWaitsForASlowPaint)
{
    for (int step = 0; step < 10; ++step) {
        clock.Request();
        time.Advance(10ms);
        ASSERT_TRUE(clock.Take()) << step;
    }
    clock.Request();
    time.Advance(50ms);  // the paint is late: the step stays due, no steps pile up
    EXPECT_EQ(dueCalls, 11);
    EXPECT_TRUE(clock.Take());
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
