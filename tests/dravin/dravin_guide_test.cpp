// The method guide's working formulas applied to the times the stopwatches show give back
// the moment of inertia that belongs to the pendulum's own swing in that run, for the m,
// L and r typed, within the error the guide states for the stopwatches.

#include "student_timing.h"

#include "shell/core/format.h"
#include "tests/support/guide_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace dravin_testing {
namespace {

using namespace std::chrono_literals;
using dravin::PendulumModel;

// How much longer than the pendulum's own period T10 and T20 come out on the average, s: the
// second counted at once by each stopwatch and the half second of a reading, over 10 and 20.
constexpr double kBias10 = (1 + 0.5) / 10, kBias20 = (2 + 0.5) / 20;
// How much longer than the true time t10 and t20 come out at most, s: Δt1 and Δt2.
constexpr double kOvershoot10 = 3, kOvershoot20 = 4;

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
                                    const StudentRun run{m, L, r, startAngle, {gainNoise, 99, sign}, phase, reading, reading};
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

// The guide's own load, typed at the start: m = 1 kg, L = 0.15 m, r = 0.02 m, raised to the
// end of the arc.
StudentRun GuidesLoad(std::vector<int> draws, int clockPhaseMs, int readingNoise1, int readingNoise2)
{
    return {1.0f, 0.15f, 0.02f, kTopOfTheArc, std::move(draws), clockPhaseMs, readingNoise1, readingNoise2};
}

TEST(DravinGuide, StatesThePeriodsRangeItsWorkedExampleAndTheStopwatchesBiasOnTheGuidesLoad)
{
    const std::string text = testing_support::GuideText("dravin");

    double shortest = 1e9, longest = 0;
    for (int gainNoise : {0, 99})
        for (int shift : {0, 99})
            for (int sign : {0, 1}) {
                const Outcome o = AsTheStudentTimesIt(GuidesLoad({gainNoise, shift, sign}, 0, 0, 0));
                shortest = std::min(shortest, o.ownPeriod);
                longest = std::max(longest, o.ownPeriod);
            }
    const std::string range = shell::Printf("от %.1f до %.1f с", shortest, longest);
    EXPECT_NE(text.find(range), std::string::npos) << "the guide does not give the range «" << range << "»";

    const Outcome example = AsTheStudentTimesIt(GuidesLoad({30, 40, 0}, 200, 55, 30));
    const double t10 = example.t1 / 10, t20 = example.t2 / 20, mean = (t10 + t20) / 2;
    const std::string worked =
        shell::Printf("m = 1 кг, L = 0.15 м, t10 = %.2f с, t20 = %.2f с: T10 = %.3f с, T20 = %.3f с, Tср = %.3f с, ", example.t1,
                      example.t2, t10, t20, mean) +
        shell::Printf("Jo = 1·9.81·0.15·%.3f/39.48 = %.3f кг·м²", mean * mean, Inertia(1, 0.15, mean));
    EXPECT_NE(text.find(worked), std::string::npos) << "the guide does not work out «" << worked << "»";
    EXPECT_GE(mean, shortest);
    EXPECT_LE(mean, longest);

    // Over every phase of the wall clock and every pair of readings, each period comes out
    // longer than the pendulum's own by the guide's bias, T10 more than T20.
    double over10 = 0, over20 = 0;
    int runs = 0;
    for (int phase = 0; phase < 1000; phase += 50)
        for (int noise1 = 0; noise1 < 100; noise1 += 11)
            for (int noise2 = 0; noise2 < 100; noise2 += 11) {
                const Outcome o = AsTheStudentTimesIt(GuidesLoad({30, 40, 0}, phase, noise1, noise2));
                over10 += o.t1 / 10 - o.ownPeriod;
                over20 += o.t2 / 20 - o.ownPeriod;
                ++runs;
                // Never short of the true time, and long by no more than Δt1 and Δt2.
                EXPECT_GE(o.t1 - 10 * o.ownPeriod, -1e-3);
                EXPECT_GE(o.t2 - 20 * o.ownPeriod, -1e-3);
                EXPECT_LE(o.t1 - 10 * o.ownPeriod, kOvershoot10);
                EXPECT_LE(o.t2 - 20 * o.ownPeriod, kOvershoot20);
            }
    EXPECT_NEAR(over10 / runs, kBias10, 0.01);
    EXPECT_NEAR(over20 / runs, kBias20, 0.01);
    const std::string bias = shell::Printf("в среднем t10 больше истинного на %g с, а t20 — на %g с, ", 10 * kBias10, 20 * kBias20) +
                             "и оба периода выходят длиннее собственного периода маятника: " +
                             shell::Printf("T10 — на %g с, T20 — на %g с", kBias10, kBias20) +
                             shell::Printf(", так что T10 в среднем на %g с больше T20", kBias10 - kBias20);
    EXPECT_NE(text.find(bias), std::string::npos) << "the guide does not give the bias «" << bias << "»";

    const std::string share = shell::Printf("При Tср = 2.5 с это %.0f %%", 100 * (std::pow(1 + kPeriodError / 2.5, 2) - 1));
    EXPECT_NE(text.find(share), std::string::npos) << "the guide does not give the error «" << share << "»";
}

TEST(DravinGuide, StatesTheConstantsItChecks)
{
    const std::string text = testing_support::GuideText("dravin");
    const PendulumModel model;
    const std::string fields[] = {
        shell::Printf("от %g до %g кг (вначале %g)", PendulumModel::kLightestMass, PendulumModel::kHeaviestMass, model.m_fMass),
        shell::Printf("от %g до %g м (вначале %g)", PendulumModel::kSmallestRadius, PendulumModel::kLargestRadius, model.m_fRadius),
        shell::Printf("Δt1 = %g с", kOvershoot10), shell::Printf("Δt2 = %g с", kOvershoot20),
        shell::Printf("(Δt1/10 + Δt2/20)/2 = (%g + %g)/2 с, то есть ΔT = %g с", kOvershoot10 / 10, kOvershoot20 / 20, kPeriodError),
        "g = 9.81 м/с²", "не меньше 1 с"};
    for (const std::string& stated : fields)
        EXPECT_NE(text.find(stated), std::string::npos) << "the guide does not state «" << stated << "»";
}

TEST(DravinGuide, NamesOnlyCaptionsButtonsAndMenuItemsOfTheProgram)
{
    EXPECT_EQ(testing_support::GuideNamesTheProgramLacks("dravin"), std::vector<std::string>{});
    EXPECT_EQ(testing_support::EnglishGuideNamesNotTranslated("dravin"), std::vector<std::string>{});
}

}  // namespace
}  // namespace dravin_testing
