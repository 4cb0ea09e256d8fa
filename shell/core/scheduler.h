#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>

namespace shell {

// Timers by id on the program's steady clock. Intervals are the labs' own; the scheduler
// applies the demonstration pace (FIZLAB_SPEED) itself, and its time runs at that pace too.
class Scheduler {
public:
    using Callback = std::function<void()>;
    using TimerId = int;

    virtual ~Scheduler() = default;
    // Calls back every interval (repeat) or once after it; returns an id for Stop.
    virtual TimerId Start(std::chrono::milliseconds interval, bool repeat, Callback callback) = 0;
    // Stops a timer; an id that has already fired once or was stopped is ignored.
    virtual void Stop(TimerId id) = 0;
    // Time since an arbitrary start, at the demonstration pace.
    virtual std::chrono::milliseconds Now() const = 0;
    // How many times faster than the wall clock its time runs (FIZLAB_SPEED).
    virtual double Pace() const { return 1.0; }
};

// Periods of the wall clock a late timer catches up on; beyond that steps are dropped.
constexpr int kMostPeriodsBehind = 4;

// The most steps of a paced motion that one late tick takes: kMostPeriodsBehind periods of
// the wall clock, so more at a fast pace, where a period is shorter than a timer can wait.
inline int MostStepsBehind(const Scheduler& scheduler)
{
    return static_cast<int>(std::ceil(kMostPeriodsBehind * std::max(1.0, scheduler.Pace())));
}

}  // namespace shell
