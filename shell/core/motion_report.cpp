#include "motion_report.h"

#include "environment.h"

#include <cstdio>
#include <utility>

namespace shell {

namespace {

double Milliseconds(std::chrono::steady_clock::time_point time)
{
    return std::chrono::duration<double, std::milli>(time.time_since_epoch()).count();
}

std::size_t Index(MotionReport::Kind kind)
{
    return kind == MotionReport::Kind::Clock ? 0 : 1;
}

}  // namespace

MotionReport::MotionReport() : m_wanted(MotionReportWanted()) {}

void MotionReport::ClockStarted()
{
    Run& run = m_runs[Index(Kind::Clock)];
    if (m_wanted && !run.started)
        run = {0, true, std::chrono::steady_clock::now(), {}};
}

void MotionReport::Step(Kind kind)
{
    if (!m_wanted)
        return;
    const Time now = std::chrono::steady_clock::now();
    Run& run = m_runs[Index(kind)];
    if (!run.started)
        run = {0, true, now, {}};
    ++run.steps;
    run.last = now;
    ++m_steps[Index(kind)];
}

void MotionReport::EndRun(Kind kind)
{
    if (PrintRun(kind))
        PrintTotals();
}

void MotionReport::EndAll()
{
    PrintRun(Kind::Clock);
    PrintRun(Kind::Sequence);
    PrintTotals();
}

bool MotionReport::PrintRun(Kind kind)
{
    const Run run = std::exchange(m_runs[Index(kind)], Run{});
    if (run.steps == 0)
        return false;
    std::fprintf(stderr, "motion run: %s steps=%lld from_ms=%.3f last_ms=%.3f\n",
                 kind == Kind::Clock ? "clock" : "sequence", run.steps, Milliseconds(run.from), Milliseconds(run.last));
    return true;
}

void MotionReport::PrintTotals() const
{
    const long long clockSteps = m_steps[Index(Kind::Clock)];
    const long long sequenceSteps = m_steps[Index(Kind::Sequence)];
    if (clockSteps + sequenceSteps > 0)
        std::fprintf(stderr, "motion: steps=%lld paints=%lld sequence_steps=%lld\n", clockSteps, m_paints, sequenceSteps);
}

void MotionReport::PrintTotalsEverySecond()
{
    if (!m_wanted)
        return;
    const Time now = std::chrono::steady_clock::now();
    if (now - m_lastTotals < std::chrono::seconds(1))
        return;
    m_lastTotals = now;
    PrintTotals();
}

}  // namespace shell
