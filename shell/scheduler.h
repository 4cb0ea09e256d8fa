#pragma once

#include <chrono>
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
};

}  // namespace shell
