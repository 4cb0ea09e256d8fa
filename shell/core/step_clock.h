#pragma once

#include "scheduler.h"

#include <functional>

namespace shell {

// Paces a motion: while it runs, it waits for each step's time on the scheduler and calls
// back with the number of steps that have come due, whatever else makes the window repaint.
// A wake that comes late brings the steps it missed, a few periods of the wall clock at
// most, so that the motion keeps the clock's pace evenly even where the timer cannot wait
// as little as a period (a fast FIZLAB_SPEED); after a longer stall the motion goes on from
// where it stood. Each step's time is counted from the motion's start, not from when the
// work before it ended, so a period of no whole milliseconds (16 steps a second) is kept.
class StepClock {
public:
    StepClock(Scheduler& scheduler, double stepsPerSecond, std::function<void(int steps)> onDue);
    ~StepClock();
    StepClock(const StepClock&) = delete;
    StepClock& operator=(const StepClock&) = delete;

    // Starts the motion: the first step comes due one period from now. Starting a running
    // clock changes nothing.
    void Start();
    // Stops it; no timer is left running.
    void Stop();
    bool Running() const { return m_running; }

private:
    void OnTick();
    // Waits until the next step is due.
    void WaitForNextStep();

    // Scheduler time, in ms, at which the next step is due.
    double NextDue() const;

    Scheduler& m_scheduler;
    const double m_periodMs;
    std::function<void(int)> m_onDue;
    Scheduler::TimerId m_timer = 0;
    bool m_running = false;
    std::chrono::milliseconds m_start{0};  // scheduler time the steps are counted from
    long long m_stepsSinceStart = 0;       // steps that have come due since m_start
};

}  // namespace shell
