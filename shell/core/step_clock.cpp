#include "step_clock.h"

#include <algorithm>
#include <cmath>

namespace shell {

StepClock::StepClock(Scheduler& scheduler, double stepsPerSecond, std::function<void(int)> onDue)
    : m_scheduler(scheduler),
      m_period(std::max<long>(1, std::lround(1000.0 / stepsPerSecond))),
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
    m_nextDue = m_scheduler.Now() + m_period;
    m_timer = m_scheduler.Start(m_period, true, [this] { OnTick(); });
}

void StepClock::Stop()
{
    if (m_running)
        m_scheduler.Stop(m_timer);
    m_running = false;
}

void StepClock::OnTick()
{
    const std::chrono::milliseconds now = m_scheduler.Now();
    // A timer rounds its wait to the wall clock's milliseconds: a tick that comes that
    // little early still brings its step.
    const auto early = std::chrono::milliseconds(std::lround(std::max(1.0, m_scheduler.Pace())));
    int steps = 0;
    while (m_nextDue <= now + std::min(early, m_period / 2)) {
        ++steps;
        m_nextDue += m_period;
    }
    if (steps > MostStepsBehind(m_scheduler)) {
        // After a stall the motion resumes at the clock's pace instead of rushing to catch up.
        steps = MostStepsBehind(m_scheduler);
        m_nextDue = now + m_period;
    }
    if (steps > 0)
        m_onDue(steps);
}

}  // namespace shell
