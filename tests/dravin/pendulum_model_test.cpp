#include "dravin/model/pendulum_model.h"

#include "tests/support/manual_time.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace dravin_testing {
namespace {

using dravin::PendulumModel;
using shell::Point;
using shell::Rect;
using testing_support::ManualTime;
using testing_support::ScriptedRandom;
using Result = PendulumModel::StepResult;

constexpr float kRest = 1.57079601287841796875f;  // the float nearest 1.570796
const Rect kRestRect{139, 220, 209, 290};

// Turning points seen while stepping a run.
struct SwingTrace {
    std::vector<int> leftSteps;      // step numbers of the left-hand turns
    std::vector<float> leftAngles;   // angle just before each left-hand turn
    std::vector<int> rightSteps;     // step numbers of the right-hand turns (m_fTurnMark changes)
    std::vector<float> rightAngles;  // m_fTurnMark + 0.31 at each of them
    int stoppedAt = 0;               // step that returned something other than Swinging, 0 if none
};

SwingTrace Swing(PendulumModel& model, const shell::Clock& clock, int steps)
{
    SwingTrace trace;
    for (int i = 1; i <= steps; ++i) {
        const float before = model.m_fAngle;
        const bool wasForward = model.m_bForward;
        const float mark = model.m_fTurnMark;
        const Result result = model.StepPendulum(clock);
        if (wasForward && model.m_bBackward) {
            trace.leftSteps.push_back(i);
            trace.leftAngles.push_back(before);
        }
        if (model.m_fTurnMark != mark) {
            trace.rightSteps.push_back(i);
            trace.rightAngles.push_back(static_cast<float>(model.m_fTurnMark + 0.31));
        }
        if (result != Result::Swinging) {
            trace.stoppedAt = i;
            break;
        }
    }
    return trace;
}

// Starts a run with the given rand values for k's noise, d and the parity.
void Start(PendulumModel& model, std::vector<int> rands = {0, 0, 0})
{
    ScriptedRandom random(std::move(rands));
    model.StartRun(random);
    ASSERT_EQ(random.Remaining(), 0u);
}

void Fix(PendulumModel& model, std::vector<int> rands = {0, 0})
{
    model.FirstFix();
    ScriptedRandom random(std::move(rands));
    model.SecondFix(random);
    ASSERT_EQ(random.Remaining(), 0u);
}

// ---------------------------------------------------------------- geometry

TEST(PendulumGeometry, LoadSquareAndSpokes)
{
    struct Case {
        float angle;
        Rect load;
        std::array<Point, 4> spokes;
    };
    const Case cases[] = {
        // 220.99999999999 truncates to 220 at rest.
        {kRest, kRestRect, {{{91, 215}, {255, 218}, {258, 54}, {94, 51}}}},
        {0.0f, {261, 99, 331, 169}, {{{255, 218}, {258, 54}, {94, 51}, {91, 215}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(PendulumModel::LoadRect(c.angle), c.load);
        EXPECT_EQ(PendulumModel::SpokeEnds(c.angle), c.spokes);
    }
}

TEST(PendulumModel, SetAngleMovesTheLoad)
{
    PendulumModel model;
    model.SetAngle(0.0f);
    EXPECT_EQ(model.m_fAngle, 0.0f);
    EXPECT_EQ(model.m_rcLoad, (Rect{261, 99, 331, 169}));
}

// ---------------------------------------------------------------- StartRun

TEST(PendulumStartRun, GainAndIncrementWithNoise)
{
    struct Case {
        const char* name;
        float m, L, r;
        std::vector<int> rands;  // k's noise, d, parity
        float k, a;
    };
    const Case cases[] = {
        {"defaults, no noise", 1.0f, 0.15f, 0.02f, {0, 0, 0}, 1.0f, 0.0005f},
        // Distinct values pin the order of the three draws; only rand mod 100 counts.
        {"even parity adds d", 1.0f, 0.15f, 0.02f, {1237, 5042, 8}, 1.74f, 0.000542f},
        {"odd parity subtracts d", 1.0f, 0.15f, 0.02f, {1237, 5042, 32767}, 1.74f, 0.000458f},
        {"other load", 2.0f, 0.3f, 0.05f, {99, 0, 3}, 2.9f + 1.98f, 0.0009f},
        {"other load, most noise", 2.0f, 0.3f, 0.05f, {0, 99, 2}, 2.9f, 0.000999f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PendulumModel model;
        model.m_fMass = c.m;
        model.m_fDistance = c.L;
        model.m_fRadius = c.r;
        Start(model, c.rands);
        EXPECT_NEAR(model.m_fGain, c.k, 1e-6);
        EXPECT_NEAR(model.m_fStep, c.a, 1e-9);
    }
}

TEST(PendulumStartRun, CountsTheRunAndCarriesThePhaseOver)
{
    PendulumModel model;
    model.m_fSpeed = 0.004f;
    model.m_bForward = false;
    model.m_bBackward = true;
    model.m_fTurnMark = 0.9f;
    model.m_nWatch = 2;
    model.m_bNewSecond = false;
    model.m_nLastSecond = 17;
    model.m_nMin1 = 1;
    model.m_nSec1 = 5;
    model.m_nMin2 = 2;
    model.m_nSec2 = 9;
    model.m_nRuns = 2;

    Start(model);

    EXPECT_TRUE(model.m_bRunning);
    EXPECT_EQ(model.m_nRuns, 3);
    EXPECT_EQ(model.m_fSpeed, 0.0f);
    EXPECT_EQ(model.m_nMin1, 0);
    EXPECT_EQ(model.m_nSec1, 0);
    EXPECT_EQ(model.m_nMin2, 0);
    EXPECT_EQ(model.m_nSec2, 0);
    // Left as the previous run had them.
    EXPECT_FALSE(model.m_bForward);
    EXPECT_TRUE(model.m_bBackward);
    EXPECT_EQ(model.m_fTurnMark, 0.9f);
    EXPECT_EQ(model.m_nWatch, 2);
    EXPECT_FALSE(model.m_bNewSecond);
    EXPECT_EQ(model.m_nLastSecond, 17);
}

// ---------------------------------------------------------------- the swing

TEST(PendulumSwing, TurningStepsWithinOneStep)
{
    ManualTime clock;
    PendulumModel model;
    Start(model);  // k = 1, a = 0.0005

    // Left-hand turn: the backward phase runs in the same step, accelerating towards the bottom.
    model.SetAngle(2.0f);
    model.m_fSpeed = -0.0001f;
    EXPECT_EQ(model.StepPendulum(clock), Result::Swinging);
    EXPECT_FALSE(model.m_bForward);
    EXPECT_TRUE(model.m_bBackward);
    EXPECT_NEAR(model.m_fSpeed, 0.0015f, 1e-9);
    EXPECT_NEAR(model.m_fAngle, 2.0f - 0.0015f, 1e-7);
    EXPECT_EQ(model.m_rcLoad, PendulumModel::LoadRect(model.m_fAngle));

    // Right-hand turn: the mark is set and the forward phase waits for the next step.
    model.SetAngle(1.0f);
    model.m_fSpeed = -0.0001f;
    EXPECT_EQ(model.StepPendulum(clock), Result::Swinging);
    EXPECT_TRUE(model.m_bForward);
    EXPECT_FALSE(model.m_bBackward);
    EXPECT_NEAR(model.m_fSpeed, 0.001f, 1e-9);
    EXPECT_EQ(model.m_fAngle, 1.0f);
    EXPECT_NEAR(model.m_fTurnMark, 0.69f, 1e-6);
}

TEST(PendulumSwing, RestAngleCountsAsPastTheBottomInBothPhases)
{
    // The float rest angle lies just above 1.570796: forward it brakes, backward it speeds up,
    // so either way the first step swings the load to the right.
    for (bool forward : {true, false}) {
        SCOPED_TRACE(forward);
        ManualTime clock;
        PendulumModel model;
        model.m_bForward = forward;
        model.m_bBackward = !forward;
        Start(model);
        ASSERT_EQ(model.StepPendulum(clock), Result::Swinging);
        EXPECT_NEAR(model.m_fAngle, kRest - 0.0005f, 1e-7);
        EXPECT_NEAR(model.m_fSpeed, forward ? -0.0005f : 0.0005f, 1e-9);
    }
}

TEST(PendulumSwing, FromOneRadianWithoutNoise)
{
    ManualTime clock;
    PendulumModel model;
    model.SetAngle(1.0f);
    Start(model);

    const SwingTrace trace = Swing(model, clock, 2000);

    EXPECT_EQ(trace.stoppedAt, 0);
    EXPECT_TRUE(model.m_bRunning);
    ASSERT_GE(trace.leftSteps.size(), 10u);
    ASSERT_GE(trace.rightSteps.size(), 10u);
    EXPECT_GT(trace.leftSteps.front(), 90);  // no turn before the first half swing is done
    // The amplitude holds over all oscillations.
    for (float angle : trace.leftAngles)
        EXPECT_NEAR(angle, 2.152f, 1e-4);
    for (float angle : trace.rightAngles)
        EXPECT_NEAR(angle, 1.0015f, 1e-4);
    // One full oscillation between two right-hand turns.
    for (std::size_t i = 1; i < trace.rightSteps.size(); ++i)
        EXPECT_NEAR(trace.rightSteps[i] - trace.rightSteps[i - 1], 189, 1) << "oscillation " << i;
}

TEST(PendulumSwing, RunFromTheBottomStopsByItselfUntilReset)
{
    ManualTime clock;
    PendulumModel model;
    Start(model);

    const SwingTrace first = Swing(model, clock, 50);
    EXPECT_GT(first.stoppedAt, 1);
    EXPECT_LE(first.stoppedAt, 10);
    EXPECT_EQ(first.rightSteps.size(), 1u);
    EXPECT_GE(model.m_fTurnMark, 1.253);
    EXPECT_FALSE(model.m_bRunning);

    // Once stopped, a step does nothing.
    const float angle = model.m_fAngle;
    EXPECT_EQ(model.StepPendulum(clock), Result::Stopped);
    EXPECT_EQ(model.m_fAngle, angle);

    // The mark carries over: the next runs stop in their first step, even from a deflection.
    for (int run = 2; run <= 3; ++run) {
        model.SetAngle(1.0f);
        Start(model);
        EXPECT_EQ(model.StepPendulum(clock), Result::StoppedByItself) << "run " << run;
        EXPECT_FALSE(model.m_bRunning);
    }

    model.Reset();
    model.SetAngle(1.0f);
    Start(model);
    EXPECT_EQ(Swing(model, clock, 500).stoppedAt, 0);
}

TEST(PendulumSwing, StopStepStillMovesAndTicks)
{
    ManualTime clock;
    PendulumModel model;
    Start(model);
    model.m_fTurnMark = 1.253f;  // just at the threshold
    model.m_bNewSecond = false;
    model.m_nLastSecond = 0;
    clock.SetLocal({2002, 3, 5, 9, 7, 42});

    EXPECT_EQ(model.StepPendulum(clock), Result::StoppedByItself);
    EXPECT_FALSE(model.m_bRunning);
    EXPECT_NE(model.m_fAngle, kRest);
    EXPECT_EQ(model.m_rcLoad, PendulumModel::LoadRect(model.m_fAngle));
    EXPECT_EQ(model.m_nSec1, 1);

    // Below the threshold the run goes on.
    PendulumModel below;
    Start(below);
    below.m_fTurnMark = 1.2529f;
    EXPECT_EQ(below.StepPendulum(clock), Result::Swinging);
}

TEST(PendulumSwing, RunAfterAFixInTheBackwardPhaseTurnsAtOnce)
{
    ManualTime clock;
    PendulumModel model;
    model.SetAngle(1.0f);
    Start(model);
    while (!model.m_bBackward)
        ASSERT_EQ(model.StepPendulum(clock), Result::Swinging);
    Fix(model);
    ASSERT_TRUE(model.m_bBackward);

    model.SetAngle(1.0f);
    Start(model);
    const SwingTrace trace = Swing(model, clock, 2);
    ASSERT_EQ(trace.rightSteps, (std::vector<int>{2}));
    EXPECT_NEAR(trace.rightAngles[0], 1.0005f, 1e-6);
    EXPECT_TRUE(model.m_bForward);
}

// ---------------------------------------------------------------- stopwatch

TEST(PendulumStopwatch, FirstTickAfterResetCountsUnlessAtSecondZero)
{
    const struct {
        int second;
        int counted;
    } cases[] = {{0, 0}, {1, 1}, {37, 1}, {59, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        ManualTime clock;
        clock.SetLocal({2002, 3, 5, 9, 7, c.second});
        PendulumModel model;
        model.m_nLastSecond = c.second;  // a stale reference must not matter
        model.TickStopwatch(clock);
        model.TickStopwatch(clock);
        EXPECT_EQ(model.m_nSec1, c.counted);
        EXPECT_FALSE(model.m_bNewSecond);
        EXPECT_EQ(model.m_nLastSecond, c.second);
    }
}

TEST(PendulumStopwatch, CountsEachChangeOfTheSecondWithMinuteCarry)
{
    ManualTime clock;  // at second 0
    PendulumModel model;
    model.m_nSec1 = 57;
    for (int tick = 0; tick < 40; ++tick) {  // 40 ticks of 100 ms see seconds 0..3: three changes
        model.TickStopwatch(clock);
        clock.Advance(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(model.m_nMin1, 1);
    EXPECT_EQ(model.m_nSec1, 0);

    // The watch counts changes, not elapsed seconds: a skipped second counts once.
    clock.Advance(std::chrono::seconds(5));
    model.TickStopwatch(clock);
    EXPECT_EQ(model.m_nMin1, 1);
    EXPECT_EQ(model.m_nSec1, 1);
}

TEST(PendulumStopwatch, OnlyTheRunningWatchCounts)
{
    ManualTime clock;
    clock.SetLocal({2002, 3, 5, 9, 7, 10});
    PendulumModel model;
    model.m_nMin1 = 0;
    model.m_nSec1 = 59;
    model.m_nWatch = 2;
    model.m_nMin2 = 3;
    model.m_nSec2 = 59;
    model.TickStopwatch(clock);
    EXPECT_EQ(model.m_nMin1, 0);
    EXPECT_EQ(model.m_nSec1, 59);
    EXPECT_EQ(model.m_nMin2, 4);
    EXPECT_EQ(model.m_nSec2, 0);
}

TEST(PendulumStopwatch, StepsDriveTheRunningWatch)
{
    ManualTime clock;
    clock.SetLocal({2002, 3, 5, 9, 7, 30});
    PendulumModel model;
    model.SetAngle(1.0f);
    Start(model);
    for (int step = 0; step < 30; ++step) {  // 30 steps of 100 ms see seconds 30, 31 and 32
        ASSERT_EQ(model.StepPendulum(clock), Result::Swinging);
        clock.Advance(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(model.m_nSec1, 3);  // second 30 counts at once against the reference 0
    EXPECT_EQ(model.m_nSec2, 0);
}

// ---------------------------------------------------------------- fixes

TEST(PendulumFix, FirstFixRecordsTheLoadAndHandsOver)
{
    ManualTime clock;
    clock.SetLocal({2002, 3, 5, 9, 7, 20});
    PendulumModel model;
    model.m_nRuns = 1;
    model.m_fMass = 1.5f;
    model.m_fDistance = 0.2f;
    model.m_fRadius = 0.03f;
    model.SetAngle(1.0f);
    Start(model);  // run 2
    model.m_nMin1 = 1;
    model.m_nSec1 = 4;
    model.m_bNewSecond = false;
    model.m_nLastSecond = 20;

    model.FirstFix();

    EXPECT_EQ(model.m_nWatch, 2);
    EXPECT_EQ(model.m_aMass[2], 1.5f);
    EXPECT_EQ(model.m_aDistance[2], 0.2f);
    EXPECT_EQ(model.m_aRadius[2], 0.03f);
    for (int row : {0, 1, 3, 4, 5})
        EXPECT_EQ(model.m_aMass[row] + model.m_aDistance[row] + model.m_aRadius[row], 0.0f) << row;
    EXPECT_EQ(model.m_nMin2, 1);
    EXPECT_EQ(model.m_nSec2, 4);
    EXPECT_TRUE(model.m_bRunning);

    // Watch 2 goes on from watch 1's reading, with its reference reset: second 20 counts at once.
    model.StepPendulum(clock);
    EXPECT_EQ(model.m_nMin2, 1);
    EXPECT_EQ(model.m_nSec2, 5);
    EXPECT_EQ(model.m_nSec1, 4);
}

TEST(PendulumFix, SecondFixRecordsTimesAndLetsTheLoadHangDown)
{
    ManualTime clock;
    PendulumModel model;
    model.SetAngle(1.0f);
    Start(model);
    Swing(model, clock, 120);  // well into the backward phase
    model.FirstFix();
    model.m_nMin1 = 1;
    model.m_nSec1 = 1;
    model.m_nMin2 = 2;
    model.m_nSec2 = 3;
    const bool forward = model.m_bForward;
    const bool backward = model.m_bBackward;

    ScriptedRandom random({137, 5});  // t1's noise first, then t2's
    model.SecondFix(random);

    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_FALSE(model.m_bRunning);
    EXPECT_NEAR(model.m_aT1[1], 61.37f, 1e-5);
    EXPECT_NEAR(model.m_aT2[1], 123.05f, 1e-5);
    EXPECT_EQ(model.m_fAngle, kRest);
    EXPECT_EQ(model.m_rcLoad, kRestRect);
    EXPECT_EQ(model.m_nWatch, 1);
    EXPECT_EQ(model.m_bForward, forward);
    EXPECT_EQ(model.m_bBackward, backward);
    EXPECT_EQ(model.StepPendulum(clock), Result::Stopped);
}

TEST(PendulumFix, RunThatStoppedByItselfLeavesItsRowEmpty)
{
    ManualTime clock;
    PendulumModel model;
    Start(model);  // run 1 from the bottom stops on its own, unfixed
    ASSERT_NE(Swing(model, clock, 50).stoppedAt, 0);

    // Run 2 stops at once but is still fixed: the rows take what the watches show.
    model.m_fMass = 1.2f;
    Start(model);
    ASSERT_EQ(model.StepPendulum(clock), Result::StoppedByItself);
    model.m_nSec1 = 7;
    model.FirstFix();
    model.m_nSec2 = 9;
    ScriptedRandom random({0, 50});
    model.SecondFix(random);

    EXPECT_EQ(model.m_aMass[1], 0.0f);
    EXPECT_EQ(model.m_aDistance[1], 0.0f);
    EXPECT_EQ(model.m_aRadius[1], 0.0f);
    EXPECT_EQ(model.m_aT1[1], 0.0f);
    EXPECT_EQ(model.m_aT2[1], 0.0f);
    EXPECT_EQ(model.m_aMass[2], 1.2f);
    EXPECT_EQ(model.m_aRadius[2], 0.02f);
    EXPECT_NEAR(model.m_aT1[2], 7.0f, 1e-6);
    EXPECT_NEAR(model.m_aT2[2], 9.5f, 1e-6);
}

TEST(PendulumFix, RowOutsideTheRecordsWritesNothing)
{
    for (int runs : {0, PendulumModel::kMaxRuns + 1}) {
        SCOPED_TRACE(runs);
        PendulumModel model;
        model.m_nRuns = runs;
        model.m_nSec1 = 30;
        Fix(model, {10, 20});
        EXPECT_EQ(model.m_nWatch, 1);
        EXPECT_EQ(model.m_fAngle, kRest);
        const std::array<float, PendulumModel::kMaxRuns + 1> zeros{};
        EXPECT_EQ(model.m_aMass, zeros);
        EXPECT_EQ(model.m_aDistance, zeros);
        EXPECT_EQ(model.m_aRadius, zeros);
        EXPECT_EQ(model.m_aT1, zeros);
        EXPECT_EQ(model.m_aT2, zeros);
    }
}

// ---------------------------------------------------------------- reset

TEST(PendulumReset, BackToStartButKeepsTheLoadAndRecords)
{
    ManualTime clock;
    clock.SetLocal({2002, 3, 5, 9, 7, 15});
    PendulumModel model;
    model.m_fMass = 1.4f;
    model.m_fDistance = 0.25f;
    model.m_fRadius = 0.04f;
    model.SetAngle(1.0f);
    Start(model, {12, 0, 0});
    Swing(model, clock, 150);
    model.FirstFix();
    model.StepPendulum(clock);
    Fix(model, {30, 40});
    model.SetAngle(1.2f);
    Start(model);
    Swing(model, clock, 60);
    const float gain = model.m_fGain;
    const auto t1 = model.m_aT1;
    const auto mass = model.m_aMass;
    ASSERT_NE(t1[1], 0.0f);

    model.Reset();

    const PendulumModel fresh;
    EXPECT_EQ(model.m_fAngle, fresh.m_fAngle);
    EXPECT_EQ(model.m_rcLoad, fresh.m_rcLoad);
    EXPECT_EQ(model.m_fSpeed, 0.0f);
    EXPECT_EQ(model.m_fStep, 0.0f);
    EXPECT_EQ(model.m_bForward, fresh.m_bForward);
    EXPECT_EQ(model.m_bBackward, fresh.m_bBackward);
    EXPECT_EQ(model.m_fTurnMark, fresh.m_fTurnMark);
    EXPECT_FALSE(model.m_bRunning);
    EXPECT_EQ(model.m_nRuns, 0);
    EXPECT_EQ(model.m_nWatch, 1);
    EXPECT_TRUE(model.m_bNewSecond);
    EXPECT_EQ(model.m_nMin1 + model.m_nSec1 + model.m_nMin2 + model.m_nSec2, 0);

    EXPECT_EQ(model.m_fMass, 1.4f);
    EXPECT_EQ(model.m_fDistance, 0.25f);
    EXPECT_EQ(model.m_fRadius, 0.04f);
    EXPECT_EQ(model.m_fGain, gain);
    EXPECT_EQ(model.m_aT1, t1);
    EXPECT_EQ(model.m_aMass, mass);
    EXPECT_EQ(model.m_aMass[1], 1.4f);
}

TEST(PendulumExtremes, EveryAcceptedLoadSwingsFinitelyAndEnds)
{
    // The corners of the fields' accepted ranges and random values between them, from any
    // angle a drag can leave the load at, with every random draw.
    std::mt19937 draw(20021105);
    std::uniform_real_distribution<float> mass(PendulumModel::kLightestMass, PendulumModel::kHeaviestMass);
    std::uniform_real_distribution<float> radius(PendulumModel::kSmallestRadius, PendulumModel::kLargestRadius);
    std::uniform_real_distribution<float> distance(0.1f, 0.2f);
    std::uniform_real_distribution<float> angle(0.5708f, 1.5708f);
    std::vector<std::array<float, 3>> loads;
    for (float m : {PendulumModel::kLightestMass, PendulumModel::kHeaviestMass})
        for (float r : {PendulumModel::kSmallestRadius, PendulumModel::kLargestRadius})
            for (float l : {0.1f, 0.2f})
                loads.push_back({m, r, l});
    for (int i = 0; i < 40; ++i)
        loads.push_back({mass(draw), radius(draw), distance(draw)});
    testing_support::ManualTime time;
    for (const auto& [m, r, l] : loads) {
        PendulumModel p;
        p.m_fMass = m, p.m_fRadius = r, p.m_fDistance = l;
        p.SetAngle(angle(draw));
        testing_support::ScriptedRandom random({static_cast<int>(draw() % 32768), static_cast<int>(draw() % 32768),
                                                static_cast<int>(draw() % 32768), 0, 0});
        p.StartRun(random);
        for (int step = 0; step < 20000 && p.m_bRunning; ++step) {
            p.StepPendulum(time);
            ASSERT_TRUE(std::isfinite(p.m_fAngle) && std::isfinite(p.m_fSpeed)) << m << " " << r << " " << l;
            ASSERT_LT(std::abs(p.m_rcLoad.left), 100000);
            ASSERT_LT(std::abs(p.m_rcLoad.top), 100000);
        }
        if (p.m_bRunning) {
            p.FirstFix();
            p.SecondFix(random);
        }
        EXPECT_FALSE(p.m_bRunning) << "the run ends, by itself or by its fixes";
    }
}

}  // namespace
}  // namespace dravin_testing
