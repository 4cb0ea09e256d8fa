#pragma once

#include <array>
#include <chrono>

namespace shell {

// What a window's motion tells the motion measures (FIZLAB_MOTION_REPORT=1), on standard
// error. The totals, about once a second while the step clock runs and whenever a run ends:
//   motion: steps=N paints=M sequence_steps=K
// (N steps of the step clock, M frames painted, K steps of sequences), and one line for each
// run of the step clock or of a sequence that took a step, when it ends:
//   motion run: clock|sequence steps=S from_ms=F last_ms=L
// F and L are the machine's monotonic clock, in ms: F when the step clock started (its first
// step is due one period later) or when a sequence took its first step, L when the run's
// last step began. A run of the clock keeps its pace when L - F is S periods, a sequence's
// when it is S - 1.
class MotionReport {
public:
    enum class Kind { Clock, Sequence };

    MotionReport();

    // The step clock has started a run.
    void ClockStarted();
    // A step of this kind is being taken now; counted before its work, so that a step
    // which ends its run is in the run's line.
    void Step(Kind kind);
    void Painted() { ++m_paints; }
    // The run of this kind has ended: its line, if it took a step, and the totals.
    void EndRun(Kind kind);
    // The window is going: the runs under way end, and the totals are printed last.
    void EndAll();
    // The totals, once any step has been taken.
    void PrintTotals() const;
    // The totals, if a second has passed since they were last printed.
    void PrintTotalsEverySecond();

private:
    using Time = std::chrono::steady_clock::time_point;
    struct Run {
        long long steps = 0;
        bool started = false;
        Time from;
        Time last;
    };

    // Prints the run's line and starts the next run of its kind; false when it took no step.
    bool PrintRun(Kind kind);

    const bool m_wanted;
    std::array<Run, 2> m_runs{};
    std::array<long long, 2> m_steps{};
    long long m_paints = 0;
    Time m_lastTotals;
};

}  // namespace shell
