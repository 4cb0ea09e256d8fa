#pragma once

#include "scheduler.h"

#include <chrono>
#include <functional>
#include <vector>

namespace shell {

// A paced sequence of steps and pauses, such as a motion of fixed steps or a wait inside a
// stage. It runs on the scheduler, so the window stays live, FIZLAB_SPEED applies and a
// test moves it by hand. Periods and pauses are measured from when their part was due, not
// from when the work before them ended, and a wake that comes late takes the steps it
// missed (a few periods of the wall clock at most), so a fast pace keeps its promise.
class Sequence {
public:
    // Calls step at once and then once every period for as long as it returns true; when
    // it returns false, the sequence goes on at once.
    Sequence& Repeat(std::chrono::milliseconds period, std::function<bool()> step);
    // Waits for a while.
    Sequence& Pause(std::chrono::milliseconds duration);
    // Calls action once.
    Sequence& Then(std::function<void()> action);

private:
    friend class SequenceRunner;
    enum class Kind { Repeat, Pause, Then };
    struct Part {
        Kind kind;
        std::chrono::milliseconds period;
        std::function<bool()> step;
    };
    std::vector<Part> m_parts;
};

// Runs one sequence at a time on a scheduler.
class SequenceRunner {
public:
    // onStep, when given, is told of each step of a Repeat before the step is taken.
    explicit SequenceRunner(Scheduler& scheduler, std::function<void()> onStep = {})
        : m_scheduler(scheduler), m_onStep(std::move(onStep))
    {
    }
    ~SequenceRunner();
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    // Starts a sequence in place of the one running; onFinished is called after its last part.
    void Start(Sequence sequence, std::function<void()> onFinished = {});
    // Stops the running sequence where it stands; onFinished is not called.
    void Stop();
    bool Running() const { return m_running; }

private:
    // Runs parts from the current one until one has to wait.
    void Continue();
    // Waits until the next part is due.
    void WaitForDue();
    // True when the part due at m_due may run now; after a long stall it runs at once and
    // the schedule starts again from now.
    bool Due(int stepsThisWake);

    Scheduler& m_scheduler;
    std::function<void()> m_onStep;
    std::vector<Sequence::Part> m_parts;
    std::function<void()> m_onFinished;
    std::size_t m_next = 0;
    bool m_running = false;
    bool m_waiting = false;
    Scheduler::TimerId m_timer = 0;
    unsigned m_generation = 0;  // which Start a timer belongs to
    std::chrono::milliseconds m_due{0};  // scheduler time the next part is due at
};

}  // namespace shell
