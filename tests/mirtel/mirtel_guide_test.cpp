// The method guide's working formula, with the fall height and the apparatus's scale it
// states, applied to the fall time the student watches and the r the table shows, gives
// back the wheel's own moment of inertia; the table's t brackets that fall time as the
// guide says.

#include "mirtel/model/flywheel_model.h"

#include "shell/core/format.h"
#include "steady_random.h"
#include "tests/support/guide_text.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace mirtel_testing {
namespace {

using mirtel::FlywheelModel;

// What the guide states.
constexpr double kFallHeight = 0.433;     // h, m
constexpr double kModelGravity = 0.0099;  // g′, m/s²
constexpr double kPulleyScale = 10;       // the pulley acts as one of radius 10·r
constexpr double kTolerance = 0.01;       // relative, with the fall timed exactly
constexpr double kShortestFall = 12;      // s: a faster fall leaves J a small difference of large terms
constexpr double kLeastJ = 0.055, kGreatestJ = 0.064;  // kg·m²
constexpr double kLeastAddition = 0.9, kGreatestAddition = 9;  // s, the table's t less twice the fall

constexpr int kFramesPerSecond = 100;  // the lab's pace: 0.01 s of the fall per frame

// J = m·(10r)²·(g′·t²/(2h) − 1)
double GuideJ(double m, double r, double fallTime)
{
    const double rho = kPulleyScale * r;
    return m * rho * rho * (kModelGravity * fallTime * fallTime / (2 * kFallHeight) - 1);
}

struct Outcome {
    double fallTime;   // s, from Старт to the landing, as the frames show it
    double shownT;     // the table's t, as the field shows it
    double shownR;     // the table's r, m
    double fallTurns;  // the wheel's turns during the fall
};

// One run through the lab's frames: Подготовить, the winding, Старт, the fall and the
// coasting to the stop, with every random figure of the run drawn from `steady`.
Outcome RunThroughTheFrames(FlywheelModel& model, int steady)
{
    SteadyRandom random(steady);
    model.Prepare();
    while (!model.Step(random).woundUp) {
    }
    model.Arm();
    int fallFrames = 0;
    double fallTurns = 0;
    for (;;) {
        const bool falling = model.m_bFalling;
        if (model.Step(random).stopped)
            break;
        fallFrames += falling ? 1 : 0;
        if (falling && !model.m_bFalling)
            fallTurns = (model.m_aAngle[0] - model.m_aAngle0[0]) / (2 * std::numbers::pi);
    }
    return {static_cast<double>(fallFrames) / kFramesPerSecond, std::stod(shell::Printf("%g", model.m_aT[model.m_nRun])),
            std::stod(shell::Printf("%g", model.m_aR[model.m_nRun])), fallTurns};
}

TEST(MirtelGuide, JFromTheWatchedFallIsTheWheelsOwnAndTheTablesTBracketsTheFall)
{
    int timed = 0;
    for (int inertiaDraw : {0, 9, 12345, 32767, 8999})
        for (float mass : {0.2f, 0.5f, 1.0f, 2.0f, 5.0f})
            for (float pulley : {10.0f, 13.0f, 17.0f, 22.0f, 30.0f})
                for (int steady : {0, 9, 25, 899, 8999}) {
                    FlywheelModel model;
                    testing_support::ScriptedRandom drawJ({inertiaDraw});
                    model.DrawInertia(drawJ);
                    model.m_fMass = mass;
                    model.SetPulley(pulley);
                    const Outcome o = RunThroughTheFrames(model, steady);
                    if (o.fallTime >= kShortestFall) {
                        EXPECT_NEAR(GuideJ(mass, o.shownR, o.fallTime), model.m_fInertia, kTolerance * model.m_fInertia)
                            << "m " << mass << ", R " << pulley << ", fall " << o.fallTime;
                        ++timed;
                    }
                    EXPECT_GE(model.m_fInertia, kLeastJ - 1e-7);
                    EXPECT_LE(model.m_fInertia, kGreatestJ + 1e-7);
                    if (steady != 0) {  // rand() gives 0 once in 32768 draws: then t is twice the fall
                        EXPECT_GE(o.shownT - 2 * o.fallTime, kLeastAddition - 0.02) << "t " << o.shownT;
                        EXPECT_LT(o.shownT - 2 * o.fallTime, kGreatestAddition + 0.02) << "t " << o.shownT;
                    }
                }
    EXPECT_GT(timed, 300);
}

// A run of the guide's own load, m = 1 kg on the pulley the lab starts with, of a wheel whose
// J is 0.055 plus the draw's figure below 0.009 (a draw of 5 gives 0.060).
Outcome GuidesLoad(int inertiaDraw, FlywheelModel& model)
{
    testing_support::ScriptedRandom drawJ({inertiaDraw});
    model.DrawInertia(drawJ);
    return RunThroughTheFrames(model, 0);
}

TEST(MirtelGuide, StatesTheFallItsWorkedExampleAndItsErrorOnTheGuidesLoad)
{
    const std::string text = testing_support::GuideText("mirtel");

    // Over the whole range of J the fall lasts about the same, and the wheel turns h/(2πr).
    double shortest = 1e9, longest = 0;
    for (int inertiaDraw : {0, 9}) {
        FlywheelModel model;
        const Outcome o = GuidesLoad(inertiaDraw, model);
        shortest = std::min(shortest, o.fallTime);
        longest = std::max(longest, o.fallTime);
        const double turns = kFallHeight / (2 * std::numbers::pi * o.shownR);
        EXPECT_NEAR(o.fallTurns, turns, 0.01);
        const std::string stated = shell::Printf("при r = %g см — около %.0f", 100 * o.shownR, turns);
        EXPECT_NE(text.find(stated), std::string::npos) << "the guide does not state «" << stated << "»";
    }
    for (const char* stated : {"так долго, около %.0f с", "(падение около %.0f с)"}) {
        const std::string fall = shell::Printf(stated, (shortest + longest) / 2);
        EXPECT_NE(text.find(fall), std::string::npos) << "the guide does not state «" << fall << "»";
    }

    FlywheelModel model;
    const Outcome o = GuidesLoad(5, model);
    const double rho2 = std::pow(kPulleyScale * o.shownR, 2), t2 = o.fallTime * o.fallTime;
    const double ratio = kModelGravity * t2 / (2 * kFallHeight), J = rho2 * (ratio - 1);
    EXPECT_NEAR(J, model.m_fInertia, kTolerance * model.m_fInertia);
    const std::string worked = shell::Printf("m = %g кг, r = %g м, t = %.2f с: (10r)2 = %.4f м², ", model.m_fMass, o.shownR,
                                             o.fallTime, rho2) +
                               shell::Printf("g′t2/(2h) = %g·%.1f/%.3f = %.3f, J = %.4f·%.3f = %.3f кг·м²", kModelGravity, t2,
                                             2 * kFallHeight, ratio, rho2, ratio - 1, J);
    EXPECT_NE(text.find(worked), std::string::npos) << "the guide does not work out «" << worked << "»";

    // ΔJ = 2·(Δt/t)·(J + m(10r)²) for the stopwatch's Δt.
    constexpr double kStopwatchError = 0.3;  // s
    const double share = kStopwatchError / o.fallTime, sum = J + model.m_fMass * rho2, error = 2 * share * sum;
    EXPECT_NE(text.find(shell::Printf("Δt ≈ %g с", kStopwatchError)), std::string::npos);
    const std::string errorStated = shell::Printf("t = %.1f с это 2·%.3f·%.3f = %.3f кг·м², около %.0f %%", o.fallTime, share,
                                                  sum, error, 100 * error / J);
    EXPECT_NE(text.find(errorStated), std::string::npos) << "the guide does not work out «" << errorStated << "»";
}

TEST(MirtelGuide, StatesTheConstantsItChecks)
{
    const std::string text = testing_support::GuideText("mirtel");
    const std::string masses = shell::Printf("от %g до %g кг (вначале %g кг)", FlywheelModel::kLightest, FlywheelModel::kHeaviest,
                                             FlywheelModel().m_fMass);
    const std::string pulley = shell::Printf("(вначале %g см)", FlywheelModel::kStartPulley / 10);
    for (const std::string& stated : {masses, pulley})
        EXPECT_NE(text.find(stated), std::string::npos) << "the guide does not state «" << stated << "»";
    for (const char* stated : {"h = 433 мм", "g′ = 9.9 мм/с²", "10r", "1 %", "не меньше 12 с", "от 0.055 до 0.064 кг·м²", "от 0.9 до 9 с"})
        EXPECT_NE(text.find(stated), std::string::npos) << "the guide does not state «" << stated << "»";
}

TEST(MirtelGuide, NamesOnlyCaptionsButtonsAndMenuItemsOfTheProgram)
{
    EXPECT_EQ(testing_support::GuideNamesTheProgramLacks("mirtel"), std::vector<std::string>{});
    EXPECT_EQ(testing_support::EnglishGuideNamesNotTranslated("mirtel"), std::vector<std::string>{});
}

}  // namespace
}  // namespace mirtel_testing
