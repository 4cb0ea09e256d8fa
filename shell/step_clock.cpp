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
    if (m_ticking)
        m_scheduler.Stop(m_timer);
}

void StepClock::Request()
{
    m_requested = true;
    if (m_ticking)
        return;
    m_ticking = true;
    m_timer = m_scheduler.Start(m_period, true, [this] { OnTick(); });
}

bool StepClock::Take()
{
    const bool due = m_due;
    m_due = false;
    return due;
}

void StepClock::OnTick()
{
    if (m_due)
        return;  // the last step has not been painted yet: a slow frame is not a skipped step
    if (!m_requested) {
        m_scheduler.Stop(m_timer);
        m_ticking = false;
        return;
    }
    m_requested = false;
    m_due = true;
    m_onDue();
}

}  // namespace shell
