#include "mirtel/model/flywheel_model.h"
#include "mirtel/model/random_figures.h"
#include "steady_random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mirtel_testing {
namespace {

using mirtel::FlywheelModel;
using shell::Point;
using shell::Rect;

constexpr std::array<float, 3> kStartAngles{1.8471973f, -0.24719733f, 3.941592f};

// A model whose load has been wound up and released: the fall starts with the next step.
FlywheelModel Released(float pulley, float mass = 1.0f, float inertia = 0.06f)
{
    FlywheelModel model;
    model.SetPulley(pulley);
    model.m_fMass = mass;
    model.m_fInertia = inertia;
    model.Prepare();
    while (!model.StepWinding()) {
    }
    model.Arm();
    return model;
}

TEST(MirtelModel, StartsWithTheLoadOnTheFloorRightOfTheThread)
{
    const FlywheelModel model;
    EXPECT_EQ(model.m_rcPulley, (Rect{88, 50, 122, 84}));
    EXPECT_EQ(model.m_nThreadX, 121);
    EXPECT_EQ(model.m_nThreadEnd, 550);
    EXPECT_EQ(model.m_rcLoad, (Rect{126, 550, 146, 570}));
    EXPECT_EQ(model.m_rcWheel, (Rect{56, 19, 150, 115}));
    EXPECT_EQ(FlywheelModel::SpokeEnds(model.m_aAngle), (std::array<Point, 3>{{{90, 112}, {148, 55}, {70, 33}}}));
    EXPECT_FALSE(model.Moving());
    EXPECT_EQ(model.m_nRun, 0);
}

TEST(MirtelModel, PulleyThreadAndLoadFollowTheRadius)
{
    struct Case {
        float pulley;
        Rect rim;
        int threadX;
        Rect load;
    };
    const Case cases[] = {
        {10, {95, 57, 115, 77}, 114, {119, 550, 139, 570}},
        {17, {88, 50, 122, 84}, 121, {126, 550, 146, 570}},
        {30, {75, 37, 135, 97}, 134, {139, 550, 159, 570}},
    };
    for (const Case& c : cases) {
        FlywheelModel model;
        model.SetPulley(c.pulley);
        EXPECT_EQ(model.m_rcPulley, c.rim) << c.pulley;
        EXPECT_EQ(model.m_nThreadX, c.threadX) << c.pulley;
        EXPECT_EQ(model.m_rcLoad, c.load) << c.pulley;
    }
}

TEST(MirtelModel, RandomFiguresComeBelowTheirLimitsByTenths)
{
    struct Case {
        int drawn;
        double inertia, loss, time;
    };
    const Case cases[] = {
        {0, 0, 0, 0},
        // 5·10⁻⁶ comes out a float's width below the limit and is kept.
        {5, 0.005, 0.000005, 5},
        {8, 0.008, 0.0000008, 8},
        {25, 0.0025, 0.0000025, 2.5},
        {49, 0.0049, 0.0000049, 4.9},
        {32767, 0.0032767, 0.0000032767, 3.2767},
    };
    for (const Case& c : cases) {
        SteadyRandom random(c.drawn);
        EXPECT_NEAR(mirtel::DrawInertiaPart(random), c.inertia, c.inertia * 1e-6) << c.drawn;
        EXPECT_NEAR(mirtel::DrawSpinLossPart(random), c.loss, c.loss * 1e-6) << c.drawn;
        EXPECT_NEAR(mirtel::DrawTimePart(random), c.time, c.time * 1e-6) << c.drawn;
    }
    // 9 is not below 9: the time figure takes a tenth of it.
    SteadyRandom nine(9);
    EXPECT_FLOAT_EQ(mirtel::DrawTimePart(nine), 0.9f);
}

TEST(MirtelModel, InertiaIsDrawnOnceOnTopOfItsFixedPart)
{
    for (const auto& [drawn, inertia] : {std::pair{0, 0.055f}, std::pair{5, 0.06f}, std::pair{25, 0.0575f}}) {
        SteadyRandom random(drawn);
        FlywheelModel model;
        model.DrawInertia(random);
        EXPECT_FLOAT_EQ(model.m_fInertia, inertia) << drawn;
        EXPECT_EQ(random.draws, 1);
    }
}

TEST(MirtelModel, WindingSlidesUnderTheThreadThenRisesToTheWheel)
{
    struct Case {
        float pulley;
        int slideSteps;
        int left;  // where the load hangs under the thread
    };
    for (const Case& c : {Case{10, 55, 105}, Case{17, 48, 112}, Case{30, 35, 125}}) {
        FlywheelModel model;
        model.SetPulley(c.pulley);
        model.Prepare();
        EXPECT_EQ(model.m_rcLoad, (Rect{160, 125, 180, 145}));
        EXPECT_EQ(model.m_nThreadEnd, 125);
        for (int step = 1; step <= c.slideSteps; ++step)
            ASSERT_FALSE(model.StepWinding());
        EXPECT_EQ(model.m_rcLoad, (Rect{c.left, 125, c.left + 20, 145})) << c.pulley;
        EXPECT_EQ(model.m_aAngle, kStartAngles) << "sliding does not turn the wheel";

        for (int top = 124; top >= 119; --top) {
            ASSERT_FALSE(model.StepWinding());
            EXPECT_EQ(model.m_rcLoad.top, top);
            EXPECT_EQ(model.m_nThreadEnd, top);
        }
        ASSERT_TRUE(model.StepWinding()) << "complete once the top is above 120";
        EXPECT_FALSE(model.m_bWinding);
        EXPECT_EQ(model.m_rcLoad0, (Rect{c.left, 119, c.left + 20, 139})) << "the origin is taken at a top of 119";
        EXPECT_EQ(model.m_rcLoad.top, 118) << "and the load moves up one more pixel";
        EXPECT_NEAR(model.m_aAngle0[0], kStartAngles[0] - 6 * 0.07, 1e-5);
        EXPECT_NEAR(model.m_aAngle[2], kStartAngles[2] - 7 * 0.07, 1e-5);
    }
}

TEST(MirtelModel, ExampleRunLandsCoastsAndRecordsItsRow)
{
    SteadyRandom random(25);  // a loss of 0.0000075 per step; 2.5 s added to t
    FlywheelModel model = Released(17);
    ASSERT_TRUE(model.StepWinding()) << "the released load takes its origin at once";
    EXPECT_EQ(model.m_rcLoad0, (Rect{112, 118, 132, 138}));

    int fallSteps = 0;
    while (model.m_bFalling) {
        model.StepFall(random);
        ++fallSteps;
    }
    EXPECT_EQ(fallSteps, 1642);
    EXPECT_NEAR(model.m_fAccel, 9.9 / (600.0 / 289 + 1), 1e-5);
    EXPECT_EQ(model.m_rcLoad, (Rect{112, 550, 132, 570})) << "put on the floor";
    EXPECT_TRUE(model.m_bSpinning);
    EXPECT_TRUE(model.m_bThreadHidden);
    EXPECT_NEAR(model.m_aAngle[0] - model.m_aAngle0[0], 25.49, 0.01);
    EXPECT_FLOAT_EQ(model.m_aN1[1], static_cast<float>(25 * 0.15915497620314795 * 5));
    EXPECT_NEAR(model.m_fSpin, 0.0311, 1e-4);
    EXPECT_FLOAT_EQ(model.m_fSpinLoss, 0.0000075f);

    int coastingSteps = 1;
    while (!model.StepSpinDown(random))
        ++coastingSteps;
    EXPECT_EQ(coastingSteps, 4142);
    EXPECT_FALSE(model.Moving());
    EXPECT_NEAR(model.m_fFallTime, 16.42, 1e-3);
    EXPECT_NEAR(model.m_aT[1], 32.84 + 2.5, 2e-3);
    EXPECT_FLOAT_EQ(model.m_aN2[1], static_cast<float>(64 * 0.15915497620314795 * 3));
    EXPECT_NEAR(model.m_aN2[1], 30.56, 0.005);
    EXPECT_FLOAT_EQ(model.m_aR[1], 0.017f);
    EXPECT_EQ(model.m_nThreadEnd, 550);
    EXPECT_TRUE(model.m_bThreadHidden) << "hidden until the next winding";
    for (int row = 2; row <= 5; ++row)
        EXPECT_EQ(model.m_aT[row], 0.0f);
}

TEST(MirtelModel, LargerPulleyGivesTheLoadLargerAcceleration)
{
    for (const auto& [pulley, accel] : {std::pair{10.0f, 1.4142857}, std::pair{17.0f, 3.2183}, std::pair{30.0f, 5.94}}) {
        SteadyRandom random;
        FlywheelModel model = Released(pulley);
        model.Step(random);
        EXPECT_NEAR(model.m_fAccel, accel, 1e-4) << pulley;
    }
}

// Runs frames until the wheel stops; the number of frames, at most `limit`.
int RunToStop(FlywheelModel& model, shell::RandomSource& random, int limit = 2'000'000)
{
    for (int frame = 1; frame <= limit; ++frame)
        if (model.Step(random).stopped)
            return frame;
    return limit + 1;
}

TEST(MirtelModel, RunsOutsideTheFiveRecordNothing)
{
    SteadyRandom random(3);
    // A sixth run, prepared after the fifth.
    FlywheelModel sixth = Released(17);
    sixth.m_nRun = 6;
    // A run released right after a reset, with nothing wound: it falls from the last origin.
    FlywheelModel afterReset = Released(17);
    RunToStop(afterReset, random);
    const Rect lastOrigin = afterReset.m_rcLoad0;
    afterReset.Reset();
    afterReset.Arm();

    for (FlywheelModel* model : {&sixth, &afterReset}) {
        model->m_aT.fill(7.0f);
        model->m_aN1.fill(7.0f);
        model->m_aN2.fill(7.0f);
        model->m_aR.fill(7.0f);
        ASSERT_LE(RunToStop(*model, random), 20'000);
        for (int row = 1; row <= 5; ++row) {
            EXPECT_EQ(model->m_aT[row], 7.0f);
            EXPECT_EQ(model->m_aN1[row], 7.0f);
            EXPECT_EQ(model->m_aN2[row], 7.0f);
            EXPECT_EQ(model->m_aR[row], 7.0f);
        }
    }
    FlywheelModel again;
    again.m_rcLoad0 = lastOrigin;
    again.Arm();
    again.Step(random);
    EXPECT_EQ(again.m_rcLoad, lastOrigin) << "the load is drawn at once where the last fall began";
}

TEST(MirtelModel, SecondStartDuringTheFallWindsTheLoadBackWhileTheWheelCoasts)
{
    SteadyRandom random(25);
    FlywheelModel model = Released(17);
    for (int frame = 0; frame < 200; ++frame)
        model.Step(random);
    FlywheelModel twin = model;
    model.Arm();
    EXPECT_EQ(model.m_fStartAngle, model.m_aAngle[0]);

    // The re-armed winding is overridden while the load falls.
    while (twin.m_bFalling) {
        model.Step(random);
        twin.Step(random);
        ASSERT_EQ(model.m_rcLoad, twin.m_rcLoad);
        if (twin.m_bFalling) {
            ASSERT_EQ(model.m_aAngle, twin.m_aAngle);
        }
    }
    // The landing step takes the winding's turn, made before it in the same frame, for
    // part of the wheel's own.
    EXPECT_NEAR(model.m_fSpin, twin.m_fSpin + 0.07, 1e-4);
    ASSERT_TRUE(model.m_bWinding);
    ASSERT_TRUE(model.m_bSpinning);

    // After the landing it winds the load up by itself, the thread hidden, the wheel coasting.
    for (int top = 549; top >= 119; --top) {
        const float before = model.m_aAngle[0];
        ASSERT_FALSE(model.Step(random).woundUp);
        ASSERT_EQ(model.m_rcLoad.top, top);
        EXPECT_NEAR(model.m_aAngle[0], before + model.m_fSpin - 0.07, 1e-4);
    }
    EXPECT_TRUE(model.Step(random).woundUp);
    EXPECT_EQ(model.m_rcLoad.top, 118);
    EXPECT_TRUE(model.m_bThreadHidden);
    EXPECT_TRUE(model.m_bSpinning);
    EXPECT_LE(RunToStop(model, random), 20'000) << "the wheel, spun faster by the winding's turn, stops too";
}

TEST(MirtelModel, ResetPutsAllButTheInertiaBack)
{
    SteadyRandom random(25);
    FlywheelModel model = Released(30, 2.0f, 0.0575f);
    RunToStop(model, random);
    ASSERT_NE(model.m_aT[1], 0.0f);
    model.Reset();
    const FlywheelModel fresh;
    EXPECT_EQ(model.m_aT, fresh.m_aT);
    EXPECT_EQ(model.m_aR, fresh.m_aR);
    EXPECT_EQ(model.m_aN1, fresh.m_aN1);
    EXPECT_EQ(model.m_aN2, fresh.m_aN2);
    EXPECT_EQ(model.m_aAngle, kStartAngles);
    EXPECT_EQ(model.m_aAngle0, kStartAngles);
    EXPECT_EQ(model.m_fPulley, 17.0f);
    EXPECT_EQ(model.m_rcPulley, fresh.m_rcPulley);
    EXPECT_EQ(model.m_nThreadX, 121);
    EXPECT_EQ(model.m_nThreadEnd, 550);
    EXPECT_EQ(model.m_rcLoad, fresh.m_rcLoad);
    EXPECT_EQ(model.m_nRun, 0);
    EXPECT_FALSE(model.Moving());
    EXPECT_FALSE(model.m_bThreadHidden);
    EXPECT_EQ(model.m_fFallTime, 0.0f);
    EXPECT_EQ(model.m_fInertia, 0.0575f);
    EXPECT_EQ(model.m_fMass, 2.0f);
}

bool AllFinite(const FlywheelModel& model)
{
    for (float value : {model.m_fAccel, model.m_fFallTime, model.m_fSpin, model.m_fSpinLoss, model.m_fStartAngle,
                        model.m_aAngle[0], model.m_aAngle[1], model.m_aAngle[2]})
        if (!std::isfinite(value))
            return false;
    return true;
}

// Over the accepted masses, every slider position and the extremes of the random figures,
// each run winds up, lands, coasts and stops, with finite numbers throughout.
TEST(MirtelModel, EveryAcceptedRunEndsWithFiniteNumbers)
{
    const float masses[] = {FlywheelModel::kLightest, 0.01f, 0.2f, 1.0f, 30.0f, FlywheelModel::kHeaviest};
    for (const int drawn : {0, 9, 32767}) {
        SteadyRandom random(drawn);
        for (const float mass : masses) {
            for (int pulley = 10; pulley <= 30; ++pulley) {
                FlywheelModel model;
                model.DrawInertia(random);
                model.m_fMass = mass;
                model.SetPulley(static_cast<float>(pulley));
                model.Prepare();
                bool landed = false, wound = false, stopped = false;
                for (int frame = 0; frame < 1'000'000 && !stopped; ++frame) {
                    const bool falling = model.m_bFalling;
                    const auto result = model.Step(random);
                    wound = wound || result.woundUp;
                    landed = landed || (falling && !model.m_bFalling);
                    stopped = result.stopped;
                    if (wound && !model.m_bWinding && !model.m_bFalling && !landed)
                        model.Arm();
                    if (!AllFinite(model))
                        break;
                }
                const std::string what = "m=" + std::to_string(mass) + " R=" + std::to_string(pulley) +
                                         " rand=" + std::to_string(drawn);
                ASSERT_TRUE(AllFinite(model)) << what;
                ASSERT_TRUE(wound && landed && stopped) << what;
                EXPECT_EQ(model.m_rcLoad.bottom, FlywheelModel::kFloor) << what;
                EXPECT_TRUE(std::isfinite(model.m_aT[1]) && model.m_aT[1] > 0) << what;
                EXPECT_TRUE(std::isfinite(model.m_aN1[1]) && std::isfinite(model.m_aN2[1])) << what;
                EXPECT_FLOAT_EQ(model.m_aR[1], pulley * 0.001f) << what;
            }
        }
    }
}

}  // namespace
}  // namespace mirtel_testing
