// The method guide's working formulas applied to the times the stopwatches show give back
// the moment of inertia that belongs to the pendulum's own swing in that run, for the m,
// L and r typed, within the error the guide states for the stopwatches.

#include "student_timing.h"

#include "tests/support/guide_text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace dravin_testing {
namespace {

using namespace std::chrono_literals;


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

}  // namespace
}  // namespace dravin_testing
