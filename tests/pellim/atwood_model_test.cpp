#include "pellim/model/atwood_model.h"

#include <gtest/gtest.h>

#include <string>

namespace pellim_testing {
namespace {

using pellim::AtwoodModel;

struct RunCounts {
    int standing = 0;     // accelerated steps that move nothing
    int accelerated = 0;  // steps until the ring takes the added load
    int uniform = 0;      // steps from the ring to the base plate
    int uniformStep = 0;  // px
};

// A run as the dialog steps it, following the right load's top from `rightTop`.
RunCounts StepRun(AtwoodModel& model, int rightTop)
{
    RunCounts counts;
    model.StartRun();
    do {
        const int d = model.AcceleratedStep();
        counts.standing += d == 0;
        rightTop += d;
        model.Tick();
        ++counts.accelerated;
    } while (model.GoesOn(rightTop, AtwoodModel::kRingTop));
    model.TakeRing();
    counts.uniformStep = model.m_nStep;
    do {
        rightTop += model.m_nStep;
        model.Tick();
        ++counts.uniform;
    } while (model.GoesOn(rightTop, AtwoodModel::kLandedTop));
    return counts;
}

TEST(PellimModel, FiveDefaultRunsTakeTheirStepsAndShowTheirTimes)
{
    struct Case {
        float m;
        int accelerated, uniform, uniformStep;
        const char* shown;  // with a random part of 0
    };
    const Case cases[] = {
        {0.1f, 86, 43, 4, "0.645"}, {0.2f, 69, 29, 6, "0.490"}, {0.3f, 62, 24, 7, "0.430"},
        {0.4f, 57, 25, 7, "0.410"}, {0.5f, 54, 21, 8, "0.375"},
    };
    for (const Case& c : cases) {
        for (int top : {134, 135}) {
            SCOPED_TRACE(testing::Message() << "m " << c.m << ", right load's top " << top);
            AtwoodModel model;
            model.m_fAddedMass = c.m;
            model.Initialise();
            const RunCounts counts = StepRun(model, top);
            EXPECT_EQ(counts.accelerated, c.accelerated);
            EXPECT_EQ(counts.uniform, c.uniform);
            EXPECT_EQ(counts.uniformStep, c.uniformStep);
            EXPECT_NEAR(model.m_fRunTime, (c.accelerated + c.uniform) * 0.05, 1e-4) << "the run clock";
            EXPECT_FLOAT_EQ(model.m_fAccel, static_cast<float>(c.m * 9.81 / (1.2 + c.m)));
            const float clock = model.m_fRunTime;
            model.FinishRun(0);
            EXPECT_EQ(model.m_fRunTime, clock * 0.1f) << "rand() 0 gives exactly a tenth of the run clock";
            EXPECT_EQ(pellim::MakeRunRow(1, c.m, model.m_fLoadMass, model.m_fRunTime).time, c.shown);
        }
    }
}

TEST(PellimModel, TheLightestLoadStandsStillForItsFirst33Steps)
{
    AtwoodModel model;
    model.Initialise();
    EXPECT_EQ(StepRun(model, 135).standing, 33);
}

TEST(PellimModel, RandomPartScalesTheLeadingDigitsBelowNineThousandths)
{
    const std::pair<int, double> cases[] = {{0, 0}, {1, 0.001}, {9, 0.0009}, {12345, 0.0012345}, {9000, 0.0009}, {32767, 0.0032767}};
    for (const auto& [random, part] : cases)
        EXPECT_NEAR(pellim::RandomPart(random), part, 1e-12) << random;
    for (int random = 1; random <= 32767; ++random) {
        const double part = pellim::RandomPart(random);
        ASSERT_TRUE(part >= 0.0009 - 1e-15 && part < 0.009) << random << " gives " << part;
    }
}

TEST(PellimModel, ShownTimeAddsTheRandomPartToATenthOfTheRunClock)
{
    AtwoodModel model;
    model.m_fRunTime = 6.45f;
    model.FinishRun(12345);
    EXPECT_FLOAT_EQ(model.m_fRunTime, static_cast<float>(6.45f * 0.1f + 0.0012345));
    EXPECT_EQ(pellim::MakeRunRow(1, 0.1f, 0.6f, model.m_fRunTime).time, "0.646");
}

TEST(PellimModel, S1FollowsTheColumnTopInThreeDecimalsAndS2NeverChanges)
{
    const std::pair<int, float> cases[] = {{104, 1.850f}, {130, 1.618f}, {150, 1.439f}, {179, 1.180f}};
    for (const auto& [columnTop, s1] : cases) {
        AtwoodModel model;
        model.UpdateDistances(columnTop);
        EXPECT_EQ(model.m_fS1, s1) << "column top " << columnTop;
        EXPECT_EQ(model.m_fS2, 1.05f);
    }
}

TEST(PellimModel, AddedMassRisesByATenthUpToHalfAKilogram)
{
    const std::pair<float, float> cases[] = {{0.1f, 0.2f}, {0.2f, 0.3f}, {0.3f, 0.4f}, {0.4f, 0.5f},
                                             {0.5f, 0.5f}, {0.45f, 0.5f}, {0.6f, 0.5f}, {0.35f, 0.45f}};
    for (const auto& [before, after] : cases) {
        AtwoodModel model;
        model.m_fAddedMass = before;
        model.RaiseAddedMass();
        EXPECT_FLOAT_EQ(model.m_fAddedMass, after) << before;
    }
}

TEST(PellimModel, FreshStartTakesTheLightestAddedLoadButKeepsOneAlreadySet)
{
    AtwoodModel fresh;
    fresh.Initialise();
    EXPECT_EQ(fresh.m_fAddedMass, 0.1f);
    EXPECT_EQ(fresh.m_fLoadMass, 0.6f);
    AtwoodModel set;
    set.m_fAddedMass = 0.3f;
    set.Initialise();
    EXPECT_EQ(set.m_fAddedMass, 0.3f);
}

TEST(PellimModel, RowCarriesNumberAndMassesInThreeDecimalsAndAnEmptyG)
{
    const pellim::RunRow row = pellim::MakeRunRow(3, 0.45f, 0.6f, 0.43f);
    EXPECT_EQ(row.number, "3");
    EXPECT_EQ(row.addedMass, "0.450");
    EXPECT_EQ(row.loadMass, "0.600");
    EXPECT_EQ(row.time, "0.430");
    EXPECT_EQ(row.g, "");
}

}  // namespace
}  // namespace pellim_testing
