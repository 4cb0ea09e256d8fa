#include "qt_scheduler.h"

#include "shell/core/environment.h"

#include <QTimer>

#include <cmath>

namespace shell {

QtScheduler::QtScheduler() : m_pace(PaceFactor())
{
    m_elapsed.start();
}

QtScheduler::~QtScheduler() = default;

Scheduler::TimerId QtScheduler::Start(std::chrono::milliseconds interval, bool repeat, Callback callback)
{
    const TimerId id = ++m_lastId;
    auto timer = std::make_unique<QTimer>();
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(!repeat);
    timer->setInterval(std::max(1, static_cast<int>(std::lround(static_cast<double>(interval.count()) / m_pace))));
    QObject::connect(timer.get(), &QTimer::timeout, [this, id, repeat, callback = std::move(callback)] {
        if (!repeat)
            Release(id);
        callback();
    });
    timer->start();
    m_timers[id] = std::move(timer);
    return id;
}

void QtScheduler::Stop(TimerId id)
{
    const auto it = m_timers.find(id);
    if (it == m_timers.end())
        return;
    it->second->stop();
    Release(id);
}

std::chrono::milliseconds QtScheduler::Now() const
{
    // Read to the nanosecond: at a fast pace a millisecond of the wall clock is many of the
    // lab's, and a clock read in whole ones would take steps in pairs and late.
    return std::chrono::milliseconds(std::llround(static_cast<double>(m_elapsed.nsecsElapsed()) * m_pace / 1e6));
}

void QtScheduler::Release(TimerId id)
{
    const auto it = m_timers.find(id);
    if (it == m_timers.end())
        return;
    it->second.release()->deleteLater();
    m_timers.erase(it);
}

}  // namespace shell
