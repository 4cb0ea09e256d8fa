#include "kessor/model/collision_model.h"

#include "shell/core/format.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace kessor_testing {
namespace {

using kessor::CollisionModel;
using testing_support::ScriptedRandom;

constexpr int kMostSteps = 17;

// A run set up as the student sets it: masses, the electromagnet moved `magnetSteps` times
// (negative: towards the vertical), the impact chosen, prepared with e1 and e2 in hundredths.
struct Run {
    bool elastic;
    int m1, m2;
    int magnetSteps;
    int e1, e2;
};

CollisionModel Prepared(const Run& run)
{
    CollisionModel model;
    model.SetMass1(run.m1);
    model.SetMass2(run.m2);
    for (int step = 0; step < std::abs(run.magnetSteps); ++step)
        model.DragMagnet(run.magnetSteps < 0);
    model.ChooseImpact(run.elastic);
    ScriptedRandom random({run.e1, run.e2});
    model.PrepareRun(random);
    model.Release();
    return model;
}

// Steps until the run ends; the number of steps it took, or 0 if it went on past kMostSteps.
int SwingToEnd(CollisionModel& model)
{
    for (int step = 1; step <= kMostSteps; ++step)
        if (model.StepSwing())
            return step;
    return 0;
}

struct Reading {
    Run run;
    float a1, a2;         // amplitudes after PrepareRun
    const char* phi1After;  // the row's φ′1 as shown, "%.2f" (elastic only)
    const char* phi2After;  // φ′2 or φ, "%.2f"
};

void PrintTo(const Reading& reading, std::ostream* out)
{
    const Run& run = reading.run;
    *out << (run.elastic ? "elastic " : "inelastic ") << run.m1 << "/" << run.m2 << " g, magnet " << run.magnetSteps
         << ", e1 " << run.e1 << ", e2 " << run.e2;
}

class KessorReadings : public ::testing::TestWithParam<Reading> {};

TEST_P(KessorReadings, RunEndsWithTheRowTheFormulasGive)
{
    const Reading& expected = GetParam();
    CollisionModel model = Prepared(expected.run);
    EXPECT_NEAR(model.m_fAmp1, expected.a1, 1e-5);
    EXPECT_NEAR(model.m_fAmp2, expected.a2, 1e-5);
    ASSERT_NE(SwingToEnd(model), 0) << "the run ends within " << kMostSteps << " steps";
    EXPECT_FALSE(model.m_bRunning);
    EXPECT_TRUE(model.m_bMarks);
    EXPECT_EQ(model.m_nRun, 0);
    if (expected.run.elastic) {
        EXPECT_EQ(shell::Printf("%.2f", model.m_aPhi1After[0]), expected.phi1After);
    }
    EXPECT_EQ(shell::Printf("%.2f", model.m_aPhi2After[0]), expected.phi2After);
    EXPECT_EQ(model.m_aMass1[0], expected.run.m1);
    EXPECT_EQ(model.m_aMass2[0], expected.run.m2);
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, KessorReadings,
    ::testing::Values(
        // Equal masses: the right ball stops just left of the vertical.
        Reading{{true, 20, 20, 0, 0, 0}, 0.1f, 6.3f, "0.10", "6.30"},
        // A lighter ball bounces back to the right.
        Reading{{true, 20, 40, 0, 0, 0}, -1.8f, 3.6f, "-1.80", "3.60"},
        // A much heavier ball: φ′1 = t1 − e2.
        Reading{{true, 100, 20, 0, 0, 0}, 4.2f, 10.5f, "4.20", "10.50"},
        Reading{{true, 100, 20, 0, 10, 10}, 4.0f, 10.3f, "4.20", "10.40"},
        // Equal masses with noise: φ′1 = 2·e1 + t1 + e2/3.
        Reading{{true, 20, 20, 0, 10, 10}, 0.5f, 6.1f, "0.43", "6.20"},
        // The balls move as one.
        Reading{{false, 20, 20, 0, 0, 0}, 3.15f, 3.15f, "", "3.15"},
        Reading{{false, 400, 20, 3, 19, 19}, 6.54f, 6.54f, "", "6.73"},
        // The lightest against the heaviest at the smallest angle: A2 comes out negative.
        Reading{{true, 20, 400, -8, 19, 19}, -2.5080f, -0.0760f, "-2.32", "0.11"}));

TEST(KessorModel, AHeavyLeftBallEndsTheRunAtTheImpact)
{
    CollisionModel model = Prepared({true, 20, 400, -8, 19, 19});
    int falling = 0;
    while (model.m_fAngle1 < CollisionModel::kBottom) {
        ASSERT_FALSE(model.StepSwing());
        ++falling;
    }
    EXPECT_TRUE(model.StepSwing()) << "the left ball is already past its end angle";
    EXPECT_GT(falling, 0);
}

TEST(KessorModel, EveryRunTheControlsAllowEndsWithinSeventeenSteps)
{
    for (bool elastic : {true, false})
        for (int magnetSteps = -8; magnetSteps <= 3; ++magnetSteps)
            // e2 only shifts the final readings; e1 changes the amplitudes.
            for (int e1 : {0, 5, 10, 15, 19})
                for (int m1 = CollisionModel::kLightest; m1 <= CollisionModel::kHeaviest; m1 += 2)
                    for (int m2 = CollisionModel::kLightest; m2 <= CollisionModel::kHeaviest; m2 += 2) {
                        CollisionModel model = Prepared({elastic, m1, m2, magnetSteps, e1, 19});
                        if (SwingToEnd(model) == 0)
                            FAIL() << (elastic ? "elastic " : "inelastic ") << m1 << "/" << m2 << " g, φ1 " << model.m_fPhi1
                                   << ", e1 " << e1;
                    }
}

TEST(KessorModel, AMassChangedDuringTheSwingChangesTheCaseAndTheRunStillEnds)
{
    CollisionModel model = Prepared({true, 100, 20, 0, 0, 0});
    for (int step = 0; step < 9; ++step)
        model.StepSwing();  // the fall and the impact, as the heavier ball
    model.SetMass1(20);
    model.SetMass2(400);
    EXPECT_NE(SwingToEnd(model), 0);
}

TEST(KessorModel, RunsFillTheRowsInTurnAndANewChoiceStartsAtTheFirst)
{
    CollisionModel model;
    model.ChooseImpact(true);
    ScriptedRandom random({0, 0, 0, 0});
    model.PrepareRun(random);
    model.Release();
    SwingToEnd(model);
    model.SetMass1(60);
    model.PrepareRun(random);
    EXPECT_EQ(model.m_nRun, 1);
    EXPECT_FALSE(model.m_bMarks);
    EXPECT_EQ(model.m_aMass1[1], 60);
    EXPECT_FLOAT_EQ(model.m_aPhi1After[1], 9.0f) << "φ′1 counts down from φ1";
    EXPECT_EQ(model.m_aPhi2After[1], 0.0f);
    EXPECT_EQ(model.m_aMass1[0], 20) << "the first row stays";

    model.ChooseImpact(false);
    EXPECT_EQ(model.m_nRun, -1);
    EXPECT_FALSE(model.m_bMarks);
    EXPECT_FLOAT_EQ(model.m_fAngle1, 1.570796f);
    EXPECT_FLOAT_EQ(model.m_fAngle2, 1.570796f);
}

TEST(KessorModel, RadiusAndSuspensionFollowTheMass)
{
    struct Case {
        int grams, radius;
    };
    for (const Case c : {Case{20, 8}, Case{115, 8}, Case{116, 9}, Case{210, 9}, Case{211, 10}, Case{305, 10},
                         Case{306, 11}, Case{400, 11}}) {
        CollisionModel model;
        model.SetMass1(c.grams);
        model.SetMass2(c.grams);
        EXPECT_EQ(model.m_nRadius1, c.radius) << c.grams;
        EXPECT_EQ(model.m_nRadius2, c.radius) << c.grams;
        EXPECT_EQ(model.m_ptPivot1, (shell::Point{152 + c.radius, 43})) << c.grams;
        EXPECT_EQ(model.m_ptPivot2, (shell::Point{152 - c.radius, 43})) << c.grams;
        // The hanging balls touch.
        const shell::Point right = CollisionModel::BallCentre(model.m_ptPivot1, model.m_fAngle1);
        const shell::Point left = CollisionModel::BallCentre(model.m_ptPivot2, model.m_fAngle2);
        EXPECT_EQ(right.x - left.x, 2 * c.radius) << c.grams;
    }
    CollisionModel model;
    model.SetMass1(402);
    EXPECT_EQ(model.m_nRadius1, 8) << "no radius for a mass above 400 g";
    EXPECT_EQ(model.m_ptPivot1.x, 160);
}

TEST(KessorModel, BallAndElectromagnetStartWhereTheStandShowsThem)
{
    const CollisionModel model;
    EXPECT_EQ(CollisionModel::BallCentre(model.m_ptPivot1, model.m_fAngle1), (shell::Point{160, 458}));
    EXPECT_EQ(model.MagnetCorner(), (shell::Point{266, 455}));
}

TEST(KessorModel, ElectromagnetTakesTwelveAnglesBetweenItsLimits)
{
    CollisionModel model;
    const auto shown = [&] { return shell::Printf("%.1f", model.m_fPhi1); };
    for (int step = 0; step < 8; ++step)
        model.DragMagnet(true);
    EXPECT_EQ(shown(), "5.3");
    model.DragMagnet(true);
    EXPECT_EQ(shown(), "5.8") << "past the upper limit a step towards the vertical is taken away from it";
    model.DragMagnet(true);

    std::vector<std::string> angles{shown()};
    for (int step = 0; step < 14; ++step) {
        model.DragMagnet(false);
        if (shown() != angles.back())
            angles.push_back(shown());
    }
    const std::vector<std::string> twelve{"5.3", "5.8", "6.2", "6.7", "7.2", "7.6", "8.1", "8.5", "9.0", "9.5", "9.9", "10.4"};
    EXPECT_EQ(angles, twelve);
    EXPECT_NEAR(model.m_fMagnetAngle, 1.3177233 - 0.03, 1e-6) << "three steps below the start";
}

}  // namespace
}  // namespace kessor_testing
