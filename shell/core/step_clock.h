#pragma once

#include "scheduler.h"

#include <functional>

namespace shell {

// Paces a motion: while it runs, it calls back once a period of the scheduler's time with
// the number of steps that have come due, whatever else makes the window repaint. A tick
// that comes late brings the steps it missed, a few periods of the wall clock at most, so
// that the motion keeps the clock's pace evenly even where the timer cannot tick that
// often (a fast FIZLAB_SPEED); after a longer stall the motion goes on from where it stood.
// Each period is measured from when the step was due, not from when its work ended.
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

    Scheduler& m_scheduler;
    const std::chrono::milliseconds m_period;
    std::function<void(int)> m_onDue;
    Scheduler::TimerId m_timer = 0;
    bool m_running = false;
    std::chrono::milliseconds m_nextDue{0};  // scheduler time of the next step
};

}  // namespace shell
