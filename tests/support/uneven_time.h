#pragma once

#include "tests/support/manual_time.h"

#include <algorithm>

namespace testing_support {

// A scheduler over a hand-moved time that behaves as a real one may: its timers wait in
// whole grains of the wall clock (a wait is rounded up to the next one), it runs at a pace,
// and work done in a callback takes time (Work), which its Now() sees.
class UnevenTime final : public shell::Scheduler {
public:
    UnevenTime(ManualTime& time, long grainMs, double pace) : m_time(time), m_grain(grainMs), m_pace(pace) {}

    TimerId Start(std::chrono::milliseconds interval, bool repeat, Callback callback) override
    {
        // The wait starts when the work before it ends, later than the hand-moved time says.
        const long wait = static_cast<long>(interval.count()) + m_worked;
        const long grains = std::max(1L, (wait + m_grain - 1) / m_grain);
        return m_time.Start(std::chrono::milliseconds(grains * m_grain), repeat, [this, callback = std::move(callback)] {
            m_worked = 0;
            callback();
        });
    }
    void Stop(TimerId id) override { m_time.Stop(id); }
    std::chrono::milliseconds Now() const override { return m_time.Now() + std::chrono::milliseconds(m_worked); }
    double Pace() const override { return m_pace; }

    // The callback under way works for this long before it returns.
    void Work(std::chrono::milliseconds ms) { m_worked += static_cast<long>(ms.count()); }

private:
    ManualTime& m_time;
    long m_grain;
    double m_pace;
    long m_worked = 0;  // worked in the callback under way
};

}  // namespace testing_support
