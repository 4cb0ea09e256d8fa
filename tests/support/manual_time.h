#pragma once

#include "shell/core/clock.h"
#include "shell/core/scheduler.h"

#include <chrono>
#include <map>

namespace testing_support {

// A clock and a scheduler moved by hand: Advance() moves the time and fires what is due.
class ManualTime final : public shell::Clock, public shell::Scheduler {
public:
    // Starts at 2002-03-05 09:07:00 local time.
    ManualTime() = default;

    std::time_t Time() const override { return m_epochSeconds + static_cast<std::time_t>(m_nowMs / 1000); }
    shell::LocalTime Local() const override
    {
        shell::LocalTime local = m_start;
        long long seconds = m_start.second + m_nowMs / 1000;
        local.second = static_cast<int>(seconds % 60);
        long long minutes = m_start.minute + seconds / 60;
        local.minute = static_cast<int>(minutes % 60);
        local.hour = static_cast<int>((m_start.hour + minutes / 60) % 24);
        return local;
    }

    void SetLocal(shell::LocalTime local)
    {
        m_start = local;
        m_nowMs = 0;
    }

    TimerId Start(std::chrono::milliseconds interval, bool repeat, Callback callback) override
    {
        const TimerId id = ++m_lastId;
        m_timers[id] = {m_nowMs + interval.count(), interval.count(), repeat, std::move(callback)};
        return id;
    }
    void Stop(TimerId id) override { m_timers.erase(id); }
    std::chrono::milliseconds Now() const override { return std::chrono::milliseconds(m_nowMs); }

    std::size_t ActiveTimers() const { return m_timers.size(); }

    // Moves the time on by ms, firing every timer that comes due on the way, in time order.
    void Advance(std::chrono::milliseconds ms)
    {
        const long long end = m_nowMs + ms.count();
        for (;;) {
            auto next = m_timers.end();
            for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
                if (it->second.due <= end && (next == m_timers.end() || it->second.due < next->second.due))
                    next = it;
            if (next == m_timers.end())
                break;
            m_nowMs = next->second.due;
            Callback callback = next->second.callback;
            if (next->second.repeat)
                next->second.due += next->second.interval;
            else
                m_timers.erase(next);
            callback();
        }
        m_nowMs = end;
    }

private:
    struct Timer {
        long long due;
        long long interval;
        bool repeat;
        Callback callback;
    };

    shell::LocalTime m_start{2002, 3, 5, 9, 7, 0};
    std::time_t m_epochSeconds = 1015319220;
    long long m_nowMs = 0;
    TimerId m_lastId = 0;
    std::map<TimerId, Timer> m_timers;
};

}  // namespace testing_support
