#include "shell/core/frame_pace.h"
#include "tests/support/manual_time.h"
#include "tests/support/uneven_time.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// A screen that paints each frame asked for at once, when the event loop next runs.
struct Screen {
    explicit Screen(shell::Scheduler& scheduler) : frames(scheduler, [this] { ++requests; }) {}

    // Paints what was asked for, as the toolkit would at its next round.
    void PaintWhatWasAsked()
    {
        if (requests > painted) {
            painted = requests;
            ++paints;
            frames.Painted();
        }
    }

    int requests = 0;
    int painted = 0;
    int paints = 0;
    shell::FramePace frames;
};

TEST(FramePace, AsksAtOnceARefreshAfterTheLastFrameAndJoinsWhatComesSooner)
{
    testing_support::ManualTime time;
    Screen screen(time);
    screen.frames.Ask();
    EXPECT_EQ(screen.requests, 1) << "nothing painted yet: at once";
    screen.frames.Ask();
    EXPECT_EQ(screen.requests, 2) << "before that frame is painted, into the same frame";
    screen.PaintWhatWasAsked();
    time.Advance(5ms);
    screen.frames.Ask();
    time.Advance(5ms);
    screen.frames.Ask();
    EXPECT_EQ(screen.requests, 2) << "within a refresh of the last frame, both wait";
    time.Advance(7ms);
    EXPECT_EQ(screen.requests, 3) << "one request for both, 17 ms after the frame";
    screen.PaintWhatWasAsked();
    time.Advance(40ms);
    screen.frames.Ask();
    EXPECT_EQ(screen.requests, 4) << "long after the last frame: at once";
}

TEST(FramePace, KeepsTheScreensRefreshAtAnyPaceAndStopsWaitingWhenTold)
{
    for (const double pace : {1.0, 4.0, 20.0}) {
        testing_support::ManualTime time;
        testing_support::UnevenTime uneven(time, static_cast<long>(pace), pace);
        Screen screen(uneven);
        screen.frames.SetRefreshRate(50);
        // A step every wall millisecond for a wall second, painted as soon as it is asked.
        for (int ms = 0; ms < 1000; ++ms) {
            screen.frames.Ask();
            screen.PaintWhatWasAsked();
            time.Advance(std::chrono::milliseconds(static_cast<long>(pace)));
        }
        EXPECT_LE(screen.paints, 51) << pace;
        EXPECT_GE(screen.paints, 45) << pace;
        screen.frames.Ask();
        screen.frames.Stop();
        EXPECT_EQ(time.ActiveTimers(), 0u) << pace;
    }
}

}  // namespace
