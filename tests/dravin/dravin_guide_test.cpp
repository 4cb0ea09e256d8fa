// The method guide's working formulas applied to the times the stopwatches show give back
// the moment of inertia that belongs to the pendulum's own swing in that run, for the m,
// L and r typed, within the error the guide states for the stopwatches.

#include "dravin/model/pendulum_model.h"

#include "tests/support/guide_text.h"
#include "tests/support/manual_time.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace dravin_testing {
namespace {

using namespace std::chrono_literals;
using dravin::PendulumModel;

// What the guide states.
constexpr double kG = 9.81;             // m/s²
constexpr double kPeriodError = 0.175;  // ΔT, s: (2 s / 10 + 3 s / 20) / 2
constexpr double kShortestPeriod = 1.0; // s: a faster swing cannot be timed by these stopwatches

constexpr auto kStep = 10ms;  // one step at the lab's pace of 100 a second

// J = m·g·L·T² / (4π²)
double Inertia(double m, double L, double period)
{
    return m * kG * L * period * period / (4 * std::numbers::pi * std::numbers::pi);
}

struct StudentRun {
    float m, L, r;
    float startAngle;       // where the student has raised the load
    std::vector<int> draws; // the run's gain noise, shift and its sign
    int clockPhaseMs;       // where in its second the wall clock stands at Начать
    int readingNoise;       // the noise of both readings, in hundredths of a second
};

struct Outcome {
    double shownJ;   // by the guide, from the times the row shows
    double ownJ;     // by the same formula, from the pendulum's own period
    double ownPeriod;
    bool timed;      // the swing went on to the 20th oscillation (a fast one may die down before)
};

// The run as the student makes it: the load raised, Начать, the fix pressed at the 10th
// and at the 20th return of the load; the stopwatches run on the hand-moved clock.
Outcome AsTheStudentTimesIt(const StudentRun& run)
{
    testing_support::ManualTime time;
    time.Advance(std::chrono::milliseconds(run.clockPhaseMs));
    PendulumModel model;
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
    testing_support::ScriptedRandom noise({run.readingNoise, run.readingNoise});
    model.SecondFix(noise);

    const double t10 = model.m_aT1[1] / 10, t20 = model.m_aT2[1] / 20;
    const double ownPeriod = (tenth * 0.01 / 10 + twentieth * 0.01 / 20) / 2;
    return {Inertia(run.m, run.L, (t10 + t20) / 2), Inertia(run.m, run.L, ownPeriod), ownPeriod, returns == 20};
}

TEST(DravinGuide, JFromTheStopwatchesIsThePendulumsOwnWithinTheGuidesError)
{
    int timed = 0;
    for (float m : {0.2f, 0.5f, 1.0f, 2.0f, 5.0f})
        for (float L : {0.1f, 0.15f, 0.2f})
            for (float r : {0.005f, 0.02f, 0.05f})
                for (float startAngle : {0.571f, 0.9f, 1.2f})
                    for (int gainNoise : {0, 50, 99})
                        for (int sign : {0, 1})
                            for (int phase : {0, 400, 990})
                                for (int reading : {0, 99}) {
                                    const StudentRun run{m, L, r, startAngle, {gainNoise, 99, sign}, phase, reading};
                                    const Outcome o = AsTheStudentTimesIt(run);
                                    if (!o.timed || o.ownPeriod < kShortestPeriod)
                                        continue;
                                    const double error = o.ownJ * (std::pow(1 + kPeriodError / o.ownPeriod, 2) - 1);
                                    EXPECT_NEAR(o.shownJ, o.ownJ, error)
                                        << "m " << m << ", L " << L << ", r " << r << ", angle " << startAngle << ", T "
                                        << o.ownPeriod;
                                    ++timed;
                                }
    EXPECT_GT(timed, 3000);
}

TEST(DravinGuide, StatesTheConstantsItChecks)
{
    const std::string text = testing_support::GuideText("dravin");
    for (const char* stated : {"g = 9.81 м/с²", "ΔT = 0.175 с", "не меньше 1 с", "Δt1 = 2 с", "Δt2 = 3 с"})
        EXPECT_NE(text.find(stated), std::string::npos) << "the guide does not state «" << stated << "»";
}

TEST(DravinGuide, NamesOnlyCaptionsButtonsAndMenuItemsOfTheProgram)
{
    EXPECT_EQ(testing_support::GuideNamesTheProgramLacks("dravin"), std::vector<std::string>{});
}

}  // namespace
}  // namespace dravin_testing
