// The method guide's working formulas applied to what the table shows, over every kind of
// run the controls allow, give back the momenta with the loss the apparatus builds in.

#include "kessor/model/collision_model.h"

#include "shell/core/format.h"
#include "tests/support/guide_text.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace kessor_testing {
namespace {

using kessor::CollisionModel;

// What the guide says of one kind of run: the share K of the momentum left after the impact,
// and how far the momentum after may stray from K·p, per gram of both balls (г·град).
struct Case {
    const char* name;
    double share;
    double strayPerGram;
};

constexpr Case kHeavier{"упругий, m1 > m2", 0.7, 0.25};
constexpr Case kEqual{"упругий, m1 = m2", 0.7, 0.3};
constexpr Case kLighter{"упругий, m1 < m2", 0.6, 0.8};
constexpr Case kInelastic{"неупругий", 0.7, 0.25};

const Case& CaseOf(bool elastic, int m1, int m2)
{
    if (!elastic)
        return kInelastic;
    return m1 > m2 ? kHeavier : m1 == m2 ? kEqual : kLighter;
}

// A value as the table shows it, read back as the student reads it.
double Shown(const char* format, double value)
{
    return std::stod(shell::Printf(format, value));
}

TEST(KessorGuide, MomentumAfterTheImpactIsTheGuidesShareOfTheMomentumBefore)
{
    const int masses[] = {20, 22, 40, 56, 100, 120, 150, 200, 256, 300, 350, 400};
    const int deviations[] = {0, 1, 5, 10, 14, 18, 19};  // e1, e2 in hundredths of a degree
    int runs = 0;
    for (bool elastic : {true, false})
        for (int m1 : masses)
            for (int m2 : masses)
                for (int magnetSteps = -3; magnetSteps <= 8; ++magnetSteps)
                    for (int e1 : deviations)
                        for (int e2 : deviations) {
                            CollisionModel model;
                            model.SetMass1(m1);
                            model.SetMass2(m2);
                            for (int step = 0; step < std::abs(magnetSteps); ++step)
                                model.DragMagnet(magnetSteps < 0);
                            model.ChooseImpact(elastic);
                            testing_support::ScriptedRandom random({e1, e2});
                            model.PrepareRun(random);
                            model.Release();
                            for (int step = 0; step < 20 && !model.StepSwing(); ++step) {
                            }
                            ASSERT_FALSE(model.m_bRunning);

                            const double phi1 = Shown("%.1f", model.m_aPhi1[0]);
                            const double before = m1 * phi1;
                            const double after =
                                elastic ? m1 * Shown("%.2f", model.m_aPhi1After[0]) + m2 * Shown("%.2f", model.m_aPhi2After[0])
                                        : (m1 + m2) * Shown("%.2f", model.m_aPhi2After[0]);
                            const Case& c = CaseOf(elastic, m1, m2);
                            EXPECT_LE(std::abs(after - c.share * before), c.strayPerGram * (m1 + m2))
                                << c.name << ": m1 " << m1 << ", m2 " << m2 << ", φ1 " << phi1 << ", e1 " << e1
                                << ", e2 " << e2 << ": p " << before << ", p′ " << after;
                            ++runs;
                        }
    EXPECT_GT(runs, 50'000);
}

TEST(KessorGuide, StatesTheSharesAndStraysItChecks)
{
    const std::string text = testing_support::GuideText("kessor");
    for (const Case& c : {kHeavier, kEqual, kLighter, kInelastic}) {
        char share[32], stray[32];
        std::snprintf(share, sizeof share, "K = %.1f", c.share);
        std::snprintf(stray, sizeof stray, "δ = %.2g·(m1 + m2)", c.strayPerGram);
        const std::string row = std::string(c.name) + " " + share + " " + stray;
        EXPECT_NE(text.find(row), std::string::npos) << "the guide has no row «" << row << "»";
    }
}

}  // namespace
}  // namespace kessor_testing
