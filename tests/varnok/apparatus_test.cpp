#include "varnok/model/apparatus.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace varnok_testing {
namespace {

using namespace std::chrono_literals;
using varnok::Apparatus;

// What the tables show of a value in metres: whole millimetres.
std::string Millimetres(float metres)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", metres * 1000);
    return text;
}

struct VarnokApparatusTest : ::testing::Test {
    VarnokApparatusTest()
    {
        a.m_bStarted = true;
    }

    void StartPump()
    {
        a.m_bPumping = true;
        a.m_bRunning = true;
    }

    // Takes whole steps, waits included, and returns the longest wait met on the way.
    std::chrono::milliseconds Steps(int count)
    {
        std::chrono::milliseconds longest{0};
        for (int step = 0; step < count; ++step)
            for (auto wait = a.StepModel(random); wait > 0ms; wait = a.ResumeStep(random))
                longest = std::max(longest, wait);
        return longest;
    }

    // Pumps, clamps and presses the valve until the button is one step short of its top;
    // the next step draws the target.
    void ThroughTheValve()
    {
        StartPump();
        Steps(1454 + 22 + 1);
        a.m_bValvePressed = true;
        a.m_bRunning = true;
        Steps(15);
    }

    // Steps until the experiment finishes; returns the number of warming increments.
    int WarmUntilFinished()
    {
        int increments = 0;
        while (!a.m_bFinished) {
            const float before = a.m_fH1;
            Steps(1);
            increments += a.m_fH1 != before ? 1 : 0;
        }
        return increments;
    }

    testing_support::ScriptedRandom random;
    Apparatus a;
};

// Where the handle stands after a number of pump steps (54 down, then 50 up and 50 down
// for each of the other fourteen strokes), and how many of them raised the pressure.
struct PumpPoint {
    int steps;
    int pistonY;
    int strokes;
    bool pistonDown;
    int pressureSteps;
};

TEST_F(VarnokApparatusTest, TheHandleMakesFifteenStrokesAndOnlyDownStrokesRaiseThePressure)
{
    StartPump();
    const PumpPoint points[] = {
        {1, 107, 0, true, 1},       {53, 159, 0, true, 53},     {54, 160, 1, false, 54},
        {55, 159, 1, false, 54},    {104, 110, 1, true, 54},    {105, 111, 1, true, 55},
        {154, 160, 2, false, 104},  {1404, 110, 14, true, 704}, {1453, 159, 14, true, 753},
    };
    int taken = 0;
    for (const PumpPoint& point : points) {
        Steps(point.steps - taken);
        taken = point.steps;
        EXPECT_EQ(a.m_nPistonY, point.pistonY) << "after " << taken << " steps";
        EXPECT_EQ(a.m_nStrokes, point.strokes) << "after " << taken << " steps";
        EXPECT_EQ(a.m_bPistonDown, point.pistonDown) << "after " << taken << " steps";
        EXPECT_NEAR(a.m_fH, point.pressureSteps * 0.000795781557743957, 1e-5) << "after " << taken << " steps";
        EXPECT_NEAR(a.m_fLeftLevel, 299.0 - 0.2 * point.pressureSteps, 0.01) << "after " << taken << " steps";
        EXPECT_TRUE(a.m_bPumping);
        EXPECT_EQ(a.m_nClampY, 105);
    }
    EXPECT_EQ(Millimetres(a.m_fH), "599") << "one pressure step short of the end";

    Steps(1);  // the 754th pressure step
    EXPECT_EQ(a.m_nStrokes, 15);
    EXPECT_FALSE(a.m_bPumping);
    EXPECT_TRUE(a.m_bPumpDone);
    EXPECT_TRUE(a.m_bRunning);
    EXPECT_EQ(a.m_nPistonY, 160);
    EXPECT_FLOAT_EQ(a.m_fH, 0.6000193f);
    EXPECT_EQ(Millimetres(a.m_fH), "600");
    EXPECT_NEAR(a.m_fLeftLevel, 148.2f, 0.01f);
    EXPECT_EQ(static_cast<int>(a.m_fLeftLevel), 148);
    EXPECT_NEAR(a.m_fRightLevel, 128.0f + 150.8f, 0.01f);
    EXPECT_EQ(a.m_nClampY, 108) << "the clamp starts in the step the pump ends";
}

TEST_F(VarnokApparatusTest, TheClampClosesInTwentyTwoStepsAndWaitsForTheValve)
{
    StartPump();
    Steps(1454 + 20);
    EXPECT_EQ(a.m_nClampY, 168);
    EXPECT_FALSE(a.m_bClampClosed);
    Steps(1);
    EXPECT_EQ(a.m_nClampY, 171);
    EXPECT_TRUE(a.m_bRunning);
    Steps(1);
    EXPECT_TRUE(a.m_bClampClosed);
    EXPECT_FALSE(a.m_bRunning) << "the animation waits for the click on the valve";
    EXPECT_EQ(a.m_nClampY, 171);
    EXPECT_EQ(a.m_nPistonY, 160) << "the handle stays down";

    Steps(10);
    EXPECT_FALSE(a.m_bValvePressed);
    EXPECT_EQ(a.m_nValveY, 27) << "no step until the valve is pressed";
}

TEST_F(VarnokApparatusTest, TheValveEqualisesTheLevelsAtItsLowestPointAndThenWaits)
{
    StartPump();
    Steps(1454 + 22 + 1);
    const float h = a.m_fH;
    a.m_bValvePressed = true;
    a.m_bRunning = true;
    Steps(7);
    EXPECT_EQ(a.m_nValveY, 34);
    EXPECT_LT(a.m_fLeftLevel, 150.0f);
    Steps(1);
    EXPECT_EQ(a.m_nValveY, 35);
    EXPECT_FALSE(a.m_bValveDown);
    EXPECT_EQ(a.m_fLeftLevel, 299.0f);
    EXPECT_EQ(a.m_fRightLevel, 128.0f);
    EXPECT_EQ(a.m_fH, h) << "h keeps its value";

    EXPECT_EQ(Steps(7), 0ms);
    EXPECT_EQ(a.m_nValveY, 28);

    // The step that brings the button back up waits 2 s, then chooses the target and
    // makes the first warming increment, and waits 600 ms before it ends.
    random.Push({10, 7});
    EXPECT_EQ(a.StepModel(random), 2000ms);
    EXPECT_EQ(a.m_nValveY, 27);
    EXPECT_TRUE(a.m_bValveDone);
    EXPECT_FALSE(a.m_bWarming);
    EXPECT_TRUE(a.StepUnderway());
    EXPECT_EQ(a.ResumeStep(random), 600ms);
    EXPECT_TRUE(a.m_bWarming);
    EXPECT_FLOAT_EQ(a.m_fTarget, 0.178f);
    EXPECT_EQ(a.m_nSign, 1);
    EXPECT_EQ(a.m_fLeftLevel, 297.0f);
    EXPECT_EQ(a.m_fRightLevel, 130.0f);
    EXPECT_EQ(Millimetres(a.m_fH1), "9");
    EXPECT_EQ(a.ResumeStep(random), 0ms);
    EXPECT_FALSE(a.StepUnderway());
    EXPECT_TRUE(a.m_bRunning);
    EXPECT_EQ(a.m_nValveY, 27);
}

// The six values h1 can end at, by the target's range in whole millimetres.
struct TargetRange {
    int fromMm, toMm;
    int warmingSteps;
    const char* shown;
};
constexpr TargetRange kTargetRanges[] = {
    {147, 151, 17, "151"}, {152, 159, 18, "160"}, {160, 168, 19, "169"},
    {169, 177, 20, "178"}, {178, 186, 21, "187"}, {187, 195, 22, "196"},
};

TEST_F(VarnokApparatusTest, EveryTargetEndsAtOneOfSixReadings)
{
    // rand() % 100 below 50 turns the deviation upwards; rand() % 25 is its size in mm.
    for (const int signDraw : {49, 50, 149})
        for (int deviation = 0; deviation < 25; ++deviation) {
            a = Apparatus{};
            a.m_bStarted = true;
            ThroughTheValve();
            random.Push({signDraw, deviation + 25 * 3});
            const int increments = WarmUntilFinished();
            const int sign = signDraw % 100 < 50 ? 1 : -1;
            const int targetMm = 171 + sign * deviation;
            EXPECT_FLOAT_EQ(a.m_fTarget, targetMm / 1000.0f);
            const TargetRange* range = nullptr;
            for (const TargetRange& candidate : kTargetRanges)
                if (targetMm >= candidate.fromMm && targetMm <= candidate.toMm)
                    range = &candidate;
            ASSERT_NE(range, nullptr) << targetMm;
            EXPECT_EQ(increments, range->warmingSteps) << "target " << targetMm;
            EXPECT_EQ(Millimetres(a.m_fH1), range->shown) << "target " << targetMm;
            EXPECT_EQ(a.m_fLeftLevel, 299.0f - 2 * increments);
            EXPECT_EQ(a.m_fRightLevel, 128.0f + 2 * increments);
            EXPECT_EQ(Millimetres(a.m_fH), "600");
        }
}

TEST_F(VarnokApparatusTest, ATargetOfExactlyOneHundredSixtyNeedsNineteenSteps)
{
    ThroughTheValve();
    random.Push({50, 11});
    EXPECT_EQ(WarmUntilFinished(), 19);
    EXPECT_FLOAT_EQ(a.m_fTarget, 0.160f);
}

TEST_F(VarnokApparatusTest, EachWarmingStepWaitsSixHundredMillisecondsBeforeItEnds)
{
    ThroughTheValve();
    random.Push({0, 0});
    Steps(1);
    for (int step = 2; step <= 20; ++step) {
        EXPECT_EQ(a.StepModel(random), 600ms);
        EXPECT_TRUE(a.m_bRunning) << "the experiment is not over before the wait";
        EXPECT_FALSE(a.m_bFinished);
        EXPECT_EQ(a.ResumeStep(random), 0ms);
    }
    EXPECT_TRUE(a.m_bFinished);
    EXPECT_FALSE(a.m_bRunning);
    EXPECT_EQ(a.m_nDone, 1);
    EXPECT_EQ(Millimetres(a.m_fH1), "178");
    EXPECT_EQ(a.StepModel(random), 0ms);
}

TEST_F(VarnokApparatusTest, FiveExperimentsFillTheFinalTableAndMoveTheHand)
{
    const int draws[][2] = {{0, 24}, {99, 24}, {0, 0}, {60, 11}, {1, 5}};
    const char* shown[] = {"196", "151", "178", "169", "178"};
    for (int n = 1; n <= 5; ++n) {
        a.ResetExperiment();
        ThroughTheValve();
        random.Push({draws[n - 1][0], draws[n - 1][1]});
        WarmUntilFinished();
        EXPECT_EQ(a.m_nDone, n);
        EXPECT_EQ(a.m_nHandY, n < 5 ? 150 : 330);
        EXPECT_EQ(a.m_aNumber[n], n);
        EXPECT_EQ(Millimetres(a.m_aH[n]), "600");
        EXPECT_EQ(Millimetres(a.m_aH1[n]), shown[n - 1]);
        EXPECT_FLOAT_EQ(a.m_aCp[n], 297.0f * a.m_aH[n] / a.m_aH1[n]);
        EXPECT_FLOAT_EQ(a.m_aCv[n], 297.0f * (a.m_aH[n] - a.m_aH1[n]) / a.m_aH1[n]);
        EXPECT_FLOAT_EQ(a.m_aGamma[n], a.m_aCp[n] / a.m_aCv[n]);
    }
    EXPECT_NEAR(a.m_aGamma[3], 1.42f, 0.01f);
    EXPECT_EQ(random.Remaining(), 0u);

    a.ResetExperiment();
    EXPECT_EQ(a.m_nDone, 5);
    EXPECT_TRUE(a.m_bStarted);
    EXPECT_EQ(a.m_nHandY, 330);
    EXPECT_EQ(Millimetres(a.m_aH1[1]), "196") << "the final table outlives the reset";
    EXPECT_EQ(a.m_fH, 0.0f);
    EXPECT_EQ(a.m_nPistonY, 106);
    EXPECT_EQ(a.m_nClampY, 105);
    EXPECT_EQ(a.m_fLeftLevel, 299.0f);
    EXPECT_EQ(a.m_fRightLevel, 128.0f);
}

TEST_F(VarnokApparatusTest, NoStepUnlessStartedAndRunning)
{
    const struct {
        bool started, running;
    } cases[] = {{false, false}, {false, true}, {true, false}};
    for (const auto& c : cases) {
        a = Apparatus{};
        a.m_bPumping = true;
        a.m_bStarted = c.started;
        a.m_bRunning = c.running;
        EXPECT_EQ(a.StepModel(random), 0ms);
        EXPECT_EQ(a.m_nPistonY, 106);
        EXPECT_EQ(a.m_fH, 0.0f);
        EXPECT_EQ(a.m_fLeftLevel, 299.0f);
    }
}

TEST_F(VarnokApparatusTest, AResetInTheMiddleOfAWaitEndsTheStep)
{
    ThroughTheValve();
    random.Push({0, 0});
    EXPECT_EQ(a.StepModel(random), 2000ms);
    a.ResetExperiment();
    EXPECT_FALSE(a.StepUnderway());
    EXPECT_EQ(a.ResumeStep(random), 0ms);
    EXPECT_FALSE(a.m_bWarming);
    EXPECT_EQ(a.m_fH1, 0.0f);
    EXPECT_EQ(random.Remaining(), 2u) << "no target was drawn";
}

}  // namespace
}  // namespace varnok_testing
