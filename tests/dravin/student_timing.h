#pragma once

// A run of the pendulum timed as the student times it, and the moment of inertia by the
// method guide's formula, for the tests that hold what the guide states against the model.

#include "dravin/model/pendulum_model.h"

#include "tests/support/manual_time.h"
#include "tests/support/scripted_random.h"

#include <chrono>
#include <numbers>
#include <vector>

namespace dravin_testing {

using namespace std::chrono_literals;

// What the guide states.
constexpr double kG = 9.81;             // m/s²
constexpr double kPeriodError = 0.25;   // ΔT, s: (3 s / 10 + 4 s / 20) / 2
constexpr double kShortestPeriod = 1.0; // s: a faster swing cannot be timed by these stopwatches

// The highest a drag by the mouse raises the load: whole pixels of 0.006 rad from the bottom,
// short of one radian from it (57.1°).
constexpr float kTopOfTheArc = static_cast<float>(dravin::PendulumModel::kBottom - 166 * 0.006);

constexpr auto kStep = 10ms;  // one step at the lab's pace of 100 a second

// J = m·g·L·T² / (4π²)
inline double Inertia(double m, double L, double period)
{
    return m * kG * L * period * period / (4 * std::numbers::pi * std::numbers::pi);
}

struct StudentRun {
    float m, L, r;
    float startAngle;       // where the student has raised the load
    std::vector<int> draws; // the run's gain noise, shift and its sign
    int clockPhaseMs;       // where in its second the wall clock stands at Начать
    int readingNoise1, readingNoise2;  // the noise of the two readings, in hundredths of a second
};

struct Outcome {
    double t1, t2;   // the times the row shows

    double shownJ;   // by the guide, from the times the row shows
    double ownJ;     // by the same formula, from the pendulum's own period
    double ownPeriod;
    bool timed;      // the swing went on to the 20th oscillation (a fast one may die down before)
};

// The run as the student makes it: the load raised, Начать, the fix pressed at the 10th
// and at the 20th return of the load; the stopwatches run on the hand-moved clock.
inline Outcome AsTheStudentTimesIt(const StudentRun& run)
{
    // Начать at 09:07:17 and a fraction: a stopwatch's first second counts at once, as it
    // does at every second of the minute but its first.
    testing_support::ManualTime time;
    shell::LocalTime start = time.Local();
    start.second = 17;
    time.SetLocal(start);
    time.Advance(std::chrono::milliseconds(run.clockPhaseMs));
    dravin::PendulumModel model;
    model.m_fMass = run.m;
    model.m_fDistance = run.L;
    model.m_fRadius = run.r;
    model.SetAngle(run.startAngle);
    testing_support::ScriptedRandom random(run.draws);
    model.StartRun(random);
    int returns = 0, steps = 0, tenth = 0, twentieth = 0;
    while (returns < 20 && model.m_bRunning) {
        const bool goingBack = model.m_bBackward;
        time.Advance(kStep);
        model.StepPendulum(time);
        ++steps;
        if (goingBack && model.m_bForward && ++returns == 10) {
            tenth = steps;
            model.FirstFix();
        }
        twentieth = steps;
    }
    testing_support::ScriptedRandom noise({run.readingNoise1, run.readingNoise2});
    model.SecondFix(noise);

    const double t10 = model.m_aT1[1] / 10, t20 = model.m_aT2[1] / 20;
    const double ownPeriod = (tenth * 0.01 / 10 + twentieth * 0.01 / 20) / 2;
    return {model.m_aT1[1], model.m_aT2[1], Inertia(run.m, run.L, (t10 + t20) / 2), Inertia(run.m, run.L, ownPeriod),
            ownPeriod, returns == 20};
}

}  // namespace dravin_testing
