#include "shell/core/sequence.h"
#include "tests/support/manual_time.h"
#include "tests/support/uneven_time.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::chrono_literals;

namespace {

struct SequenceTest : ::testing::Test {
    testing_support::ManualTime time;
    shell::SequenceRunner runner{time};
    std::string log;
};

TEST_F(SequenceTest, StepsPausesAndActionsComeInOrderAtTheirTimes)
{
    int steps = 0;
    bool finished = false;
    runner.Start(shell::Sequence()
                     .Then([&] { log += "a"; })
                     .Repeat(50ms, [&] { log += "s"; return ++steps < 3; })
                     .Pause(2000ms)
                     .Then([&] { log += "b"; }),
                 [&] { finished = true; });
    EXPECT_EQ(log, "as");
    time.Advance(100ms);
    EXPECT_EQ(log, "asss");
    time.Advance(1999ms);
    EXPECT_EQ(log, "asss");
    EXPECT_TRUE(runner.Running());
    time.Advance(1ms);
    EXPECT_EQ(log, "asssb");
    EXPECT_TRUE(finished);
    EXPECT_FALSE(runner.Running());
    EXPECT_EQ(time.ActiveTimers(), 0u);
}

TEST_F(SequenceTest, StoppingOrRestartingFromAStepLeavesNoStrayStep)
{
    bool finished = false;
    runner.Start(shell::Sequence().Repeat(10ms, [&] {
        log += "1";
        if (log.size() == 2)
            runner.Start(shell::Sequence().Pause(5ms).Then([&] { log += "2"; }));
        return true;
    }),
                 [&] { finished = true; });
    time.Advance(100ms);
    EXPECT_EQ(log, "112");
    EXPECT_FALSE(finished) << "a replaced sequence does not finish";

    runner.Start(shell::Sequence().Repeat(10ms, [&] { log += "3"; return true; }));
    runner.Stop();
    time.Advance(100ms);
    EXPECT_EQ(log, "1123");
    EXPECT_EQ(time.ActiveTimers(), 0u);
}

TEST_F(SequenceTest, PeriodsAndPausesCountFromWhenTheirPartWasDue)
{
    // Each step works 2 ms of its 6; a pause after the last counts from its due time too.
    testing_support::UnevenTime working(time, 1, 1);
    shell::SequenceRunner paced(working);
    int steps = 0;
    bool paused = false;
    paced.Start(shell::Sequence()
                    .Repeat(6ms, [&] { working.Work(2ms); return ++steps < 100; })
                    .Pause(100ms)
                    .Then([&] { paused = true; }));
    time.Advance(593ms);
    EXPECT_EQ(steps, 99);
    time.Advance(1ms);
    EXPECT_EQ(steps, 100);
    time.Advance(99ms);
    EXPECT_FALSE(paused);
    time.Advance(1ms);
    EXPECT_TRUE(paused);
}

TEST_F(SequenceTest, AFastPaceTakesEveryStepATimerCannotWaitFor)
{
    // At pace 20 the 6 ms steps come every 0.3 ms of the wall clock; the timer waits no
    // less than 1 ms, 20 of the sequence's time.
    testing_support::UnevenTime fast(time, 20, 20);
    shell::SequenceRunner paced(fast);
    int steps = 0;
    paced.Start(shell::Sequence().Repeat(6ms, [&] { return ++steps < 100000; }));
    time.Advance(6000ms);
    EXPECT_NEAR(steps, 1000, 4);
}

}  // namespace
