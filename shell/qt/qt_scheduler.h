#pragma once

#include "shell/core/scheduler.h"

#include <QElapsedTimer>

#include <map>
#include <memory>

class QTimer;

namespace shell {

// Timers of the toolkit's event loop, at the demonstration pace: an interval of the lab's is
// waited FIZLAB_SPEED times faster, and Now() runs that much faster too.
class QtScheduler final : public Scheduler {
public:
    QtScheduler();
    ~QtScheduler() override;

    TimerId Start(std::chrono::milliseconds interval, bool repeat, Callback callback) override;
    void Stop(TimerId id) override;
    std::chrono::milliseconds Now() const override;
    double Pace() const override { return m_pace; }

private:
    // A timer may be stopped from its own callback, so it is deleted later, not at once.
    void Release(TimerId id);

    double m_pace;
    QElapsedTimer m_elapsed;
    TimerId m_lastId = 0;
    std::map<TimerId, std::unique_ptr<QTimer>> m_timers;
};

}  // namespace shell
