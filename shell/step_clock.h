#pragma once

#include "scheduler.h"

#include <functional>

namespace shell {

// Paces an animation: one step per period of the scheduler's time, whatever else makes the
// window repaint. The lab asks for the next step after each one it takes; when it is due
// the clock calls back (the window then repaints) and the paint takes the step. A paint
// that comes late takes the steps it missed, a few at most, so that the motion keeps the
// clock's pace evenly; after a longer stall the motion goes on from where it stood. The
// timer runs only while steps are asked for.
class StepClock {
public:
    // Steps a late paint may catch up on; beyond that they are dropped.
    static constexpr int kMostStepsBehind = 4;

    StepClock(Scheduler& scheduler, double stepsPerSecond, std::function<void()> onDue);
    ~StepClock();
    StepClock(const StepClock&) = delete;
    StepClock& operator=(const StepClock&) = delete;

    // Asks for one more step; several requests before it is due make one step.
    void Request();
    // True once for each requested step that has come due; the caller then takes the step.
    bool Take();

private:
    void Start();
    void Stop();
    void OnTick();

    Scheduler& m_scheduler;
    const std::chrono::milliseconds m_period;
    std::function<void()> m_onDue;
    Scheduler::TimerId m_timer = 0;
    bool m_ticking = false;
    bool m_requested = false;
    bool m_due = false;  // a tick has come for the next step
    std::chrono::milliseconds m_nextDue{0};  // scheduler time of the next step
};

}  // namespace shell
