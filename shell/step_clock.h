#pragma once

#include "scheduler.h"

#include <functional>

namespace shell {

// Paces an animation: at most one step per period, whatever else makes the window repaint.
// The lab asks for the next step after each one it takes; when it is due the clock calls
// back (the window then repaints) and the paint takes the step. The timer runs only while
// steps are asked for.
class StepClock {
public:
    StepClock(Scheduler& scheduler, double stepsPerSecond, std::function<void()> onDue);
    ~StepClock();
    StepClock(const StepClock&) = delete;
    StepClock& operator=(const StepClock&) = delete;

    // Asks for one more step; several requests before it is due make one step.
    void Request();
    // True once when a requested step has come due; the caller then takes the step.
    bool Take();

private:
    void OnTick();

    Scheduler& m_scheduler;
    std::chrono::milliseconds m_period;
    std::function<void()> m_onDue;
    Scheduler::TimerId m_timer = 0;
    bool m_ticking = false;
    bool m_requested = false;
    bool m_due = false;
};

}  // namespace shell
