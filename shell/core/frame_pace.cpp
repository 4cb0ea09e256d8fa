#include "frame_pace.h"

#include <cmath>

namespace shell {

FramePace::FramePace(Scheduler& scheduler, std::function<void()> request)
    : m_scheduler(scheduler), m_request(std::move(request))
{
}

FramePace::~FramePace()
{
    Stop();
}

void FramePace::SetRefreshRate(double framesPerSecond)
{
    // A screen that tells no sensible rate is taken for the common one.
    m_framesPerSecond = framesPerSecond >= 1 && framesPerSecond <= 1000 ? framesPerSecond : 60;
}

double FramePace::PeriodMs() const
{
    // The scheduler's time runs at the demonstration pace; the screen's refresh does not.
    return 1000.0 / m_framesPerSecond * m_scheduler.Pace();
}

void FramePace::Ask()
{
    if (m_requested) {
        m_request();
        return;
    }
    if (m_wait)
        return;
    WaitForRefresh();
}

void FramePace::WaitForRefresh()
{
    const double since = m_lastFrame ? static_cast<double>((m_scheduler.Now() - *m_lastFrame).count()) : PeriodMs();
    if (since >= PeriodMs()) {
        Request();
        return;
    }
    // A timer may come a little early, rounded to the wall clock's milliseconds: it then
    // waits again for what is left.
    const auto wait = std::chrono::milliseconds(static_cast<long>(std::ceil(PeriodMs() - since)));
    m_wait = m_scheduler.Start(wait, false, [this] {
        m_wait.reset();
        WaitForRefresh();
    });
}

void FramePace::Request()
{
    m_requested = true;
    m_request();
}

void FramePace::Painted()
{
    m_requested = false;
    m_lastFrame = m_scheduler.Now();
}

void FramePace::Stop()
{
    if (m_wait)
        m_scheduler.Stop(*m_wait);
    m_wait.reset();
}

}  // namespace shell
