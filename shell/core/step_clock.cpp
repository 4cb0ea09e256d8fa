#include "step_clock.h"

#include <algorithm>
#include <cmath>

namespace shell {

StepClock::StepClock(Scheduler& scheduler, double stepsPerSecond, std::function<void(int)> onDue)
    : m_scheduler(scheduler),
      m_periodMs(std::max(1.0, 1000.0 / stepsPerSecond)),
      m_onDue(std::move(onDue))
{
}

StepClock::~StepClock()
{
    Stop();
}

void StepClock::Start()
{
    if (m_running)
        return;
    m_running = true;
    m_start = m_scheduler.Now();
    m_stepsSinceStart = 0;
    WaitForNextStep();
}

void StepClock::Stop()
{
    if (m_running)
        m_scheduler.Stop(m_timer);
    m_running = false;
}

double StepClock::NextDue() const
{
    // Counted from the start, not added up period by period, so that no rounding piles up.
    return static_cast<double>(m_start.count()) + static_cast<double>(m_stepsSinceStart + 1) * m_periodMs;
}

void StepClock::WaitForNextStep()
{
    // A timer that repeated its period would let its rounding to whole milliseconds of the
    // wall clock pile up over a short motion (16 ms for Kessor's 15.6 at pace 4); a wait to
    // each step's own time does not.
    const double wait = NextDue() - static_cast<double>(m_scheduler.Now().count());
    const auto ms = std::chrono::milliseconds(std::max(1L, static_cast<long>(std::ceil(wait))));
    m_timer = m_scheduler.Start(ms, false, [this] { OnTick(); });
}

void StepClock::OnTick()
{
    const std::chrono::milliseconds now = m_scheduler.Now();
    // A timer rounds its wait to the wall clock's milliseconds: a tick that comes that
    // little early still brings its step.
    const double early = std::min(std::max(1.0, m_scheduler.Pace()), m_periodMs / 2);
    int steps = 0;
    while (NextDue() <= static_cast<double>(now.count()) + early) {
        ++steps;
        ++m_stepsSinceStart;
    }
    if (steps > MostStepsBehind(m_scheduler)) {
        // After a stall the motion resumes at the clock's pace instead of rushing to catch up.
        steps = MostStepsBehind(m_scheduler);
        m_start = now;
        m_stepsSinceStart = 0;
    }
    // The next wait starts now, before the steps' work: a step may stop the clock.
    WaitForNextStep();
    if (steps > 0)
        m_onDue(steps);
}

}  // namespace shell
