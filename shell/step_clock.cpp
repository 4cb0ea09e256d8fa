#include "step_clock.h"

#include <algorithm>
#include <cmath>

namespace shell {

StepClock::StepClock(Scheduler& scheduler, double stepsPerSecond, std::function<void()> onDue)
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
    m_ticking = true;
    m_nextDue = m_scheduler.Now() + m_period;
    m_timer = m_scheduler.Start(m_period, true, [this] { OnTick(); });
}

void StepClock::Stop()
{
    if (m_ticking)
        m_scheduler.Stop(m_timer);
    m_ticking = false;
}

void StepClock::Request()
{
    m_requested = true;
    if (!m_ticking)
        Start();
}

bool StepClock::Take()
{
    if (!m_requested || (!m_due && m_scheduler.Now() < m_nextDue))
        return false;
    m_requested = false;
    m_due = false;
    m_nextDue += m_period;
    // After a stall the motion resumes at the clock's pace instead of rushing to catch up.
    m_nextDue = std::max(m_nextDue, m_scheduler.Now() - (kMostStepsBehind - 1) * m_period);
    return true;
}

void StepClock::OnTick()
{
    if (!m_requested) {
        Stop();
        return;
    }
    // A tick that comes a little early still makes its step due; one for a step a paint
    // has already taken does not.
    if (m_scheduler.Now() + m_period / 2 >= m_nextDue) {
        m_due = true;
        m_onDue();
    }
}

}  // namespace shell
