// The method guide's working formulas applied to what the table shows, over every kind of
// run the controls allow, give back the momenta with the loss the apparatus builds in.

#include "kessor/model/collision_model.h"

#include "shell/core/format.h"
#include "tests/support/guide_text.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdio>
#include <string>
#include <vector>

namespace kessor_testing {
namespace {

using kessor::CollisionModel;

// What the guide says of one kind of run: the share K of the momentum left after the impact,
// and how far the momentum after may stray from K·p, per gram of both balls or, where the
// heavier ball's shift is what strays, of m2 alone (г·град).
struct Case {
    const char* name;
    double share;
    double strayPerGram;
    bool strayOfM2Alone;

    double Stray(int m1, int m2) const { return strayPerGram * (strayOfM2Alone ? m2 : m1 + m2); }
};

constexpr Case kHeavier{"упругий, m1 > m2", 0.7, 0.25, false};
constexpr Case kEqual{"упругий, m1 = m2", 0.7, 0.3, false};
constexpr Case kLighter{"упругий, m1 < m2", 0.6, 0.8, true};
constexpr Case kInelastic{"неупругий", 0.7, 0.25, false};

// The largest shift of an angle after the impact from K times its ideal value, that the guide
// states (град).
constexpr double kLargestShift = 0.8;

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

// One run as the controls set it (the electromagnet dragged by `magnetSteps`, negative
// towards the vertical) with its two deviations scripted, swung to its end.
CollisionModel SwungRun(bool elastic, int m1, int m2, int magnetSteps, int e1, int e2)
{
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
    return model;
}

// The momenta before and after the run, from the table as the student reads it (г·град).
std::pair<double, double> Momenta(const CollisionModel& model, bool elastic)
{
    const int m1 = model.m_aMass1[0], m2 = model.m_aMass2[0];
    const double before = m1 * Shown("%.1f", model.m_aPhi1[0]);
    const double after = elastic ? m1 * Shown("%.2f", model.m_aPhi1After[0]) + m2 * Shown("%.2f", model.m_aPhi2After[0])
                                 : (m1 + m2) * Shown("%.2f", model.m_aPhi2After[0]);
    return {before, after};
}

// The mean share p′/p over every pair of deviations, for one kind of run.
double MeanShare(bool elastic, int m1, int m2, int magnetSteps)
{
    double sum = 0;
    int runs = 0;
    for (int e1 = 0; e1 < 20; ++e1)
        for (int e2 = 0; e2 < 20; ++e2) {
            const auto [before, after] = Momenta(SwungRun(elastic, m1, m2, magnetSteps, e1, e2), elastic);
            sum += after / before;
            ++runs;
        }
    return sum / runs;
}

TEST(KessorGuide, MomentumAfterTheImpactIsTheGuidesShareOfTheMomentumBefore)
{
    const int masses[] = {20, 22, 40, 56, 100, 120, 150, 200, 256, 300, 350, 400};
    const int deviations[] = {0, 1, 5, 10, 14, 18, 19};  // e1, e2 in hundredths of a degree
    int runs = 0;
    double largestShift = 0;
    for (bool elastic : {true, false})
        for (int m1 : masses)
            for (int m2 : masses)
                for (int magnetSteps = -3; magnetSteps <= 8; ++magnetSteps)
                    for (int e1 : deviations)
                        for (int e2 : deviations) {
                            const CollisionModel model = SwungRun(elastic, m1, m2, magnetSteps, e1, e2);
                            ASSERT_FALSE(model.m_bRunning);
                            const auto [before, after] = Momenta(model, elastic);
                            const Case& c = CaseOf(elastic, m1, m2);
                            EXPECT_LE(std::abs(after - c.share * before), c.Stray(m1, m2))
                                << c.name << ": m1 " << m1 << ", m2 " << m2 << ", φ1 " << model.m_aPhi1[0] << ", e1 " << e1
                                << ", e2 " << e2 << ": p " << before << ", p′ " << after;

                            // Each angle after the impact against K times what the ideal balls give.
                            const double ideal = c.share * model.m_aPhi1[0] / (m1 + m2);
                            largestShift = std::max(largestShift,
                                                    std::abs(model.m_aPhi2After[0] - ideal * (elastic ? 2 * m1 : m1)));
                            if (elastic)
                                largestShift = std::max(largestShift, std::abs(model.m_aPhi1After[0] - ideal * (m1 - m2)));
                            ++runs;
                        }
    EXPECT_GT(runs, 50'000);
    EXPECT_EQ(shell::Printf("%.1f", largestShift), shell::Printf("%.1f", kLargestShift)) << largestShift;
}

TEST(KessorGuide, ALighterBallIsCheckedOnlyUpToTwiceItsMassAndTheWorkedExamplesHold)
{
    // Up to m2 = 2·m1 the stray stays within 0.3 of p and a series' mean share near K.
    double largestStrayShare = 0;
    for (int m1 = 20; m1 <= 200; m1 += 18)
        for (int m2 : {m1 + 2, m1 + m1 / 4 * 2, 2 * m1})
            for (int magnetSteps : {-8, 0, 3}) {  // φ1 at 5.3, 9.0 and 10.4
                const CollisionModel model = SwungRun(true, m1, m2, magnetSteps, 0, 0);
                largestStrayShare = std::max(largestStrayShare, kLighter.Stray(m1, m2) / Momenta(model, true).first);
                EXPECT_NEAR(MeanShare(true, m1, m2, magnetSteps), kLighter.share, 0.05) << "m1 " << m1 << ", m2 " << m2;
            }
    EXPECT_EQ(shell::Printf("%.1f", largestStrayShare), "0.3");

    // Beyond it the stray outgrows the momentum itself.
    const std::string text = testing_support::GuideText("kessor");
    const auto [p, unused] = Momenta(SwungRun(true, 20, 400, 0, 0, 0), true);
    const std::string beyond = shell::Printf("δ = %.0f больше самого импульса p = %.0f", kLighter.Stray(20, 400), p) +
                               shell::Printf(": такой опыт ничего не проверяет, а средняя доля p′/p в нём около %.2f",
                                             MeanShare(true, 20, 400, 0));
    EXPECT_NE(text.find(beyond), std::string::npos) << "the guide does not say «" << beyond << "»";

    // The worked example: an elastic run of 140 g on 20 g from the first φ1.
    const CollisionModel example = SwungRun(true, 140, 20, 0, 8, 8);
    const auto [before, after] = Momenta(example, true);
    const std::string worked =
        shell::Printf("φ1 = %.1f град, таблица показывает φ′1 = %.2f и φ′2 = %.2f. ", example.m_aPhi1[0], example.m_aPhi1After[0],
                      example.m_aPhi2After[0]) +
        shell::Printf("Тогда p = 140·%.1f = %.0f, p′ = 140·%.2f + 20·%.2f = %.1f, K·p = %.0f, расхождение %.1f при δ = %.0f. ",
                      example.m_aPhi1[0], before, example.m_aPhi1After[0], example.m_aPhi2After[0], after,
                      kHeavier.share * before, std::abs(after - kHeavier.share * before), kHeavier.Stray(140, 20)) +
        shell::Printf("Доля импульса p′/p = %.2f.", after / before);
    EXPECT_NE(text.find(worked), std::string::npos) << "the guide does not work out «" << worked << "»";
}

TEST(KessorGuide, ListsTheInitialAnglesTheElectromagnetGives)
{
    // From the start towards the vertical to its end, then back away from it to the other.
    CollisionModel model;
    const std::string start = shell::Printf("%.1f", model.m_fPhi1);
    while (model.StepMagnet(true)) {
    }
    std::string listed = shell::Printf("%.1f", model.m_fPhi1);
    int values = 1;
    while (model.StepMagnet(false)) {
        listed += shell::Printf(", %.1f", model.m_fPhi1);
        ++values;
    }
    const auto [lowest, highest] = CollisionModel().Phi1Travel();
    const std::string stated =
        shell::Printf("от %.1f до %.1f град, шагом %.2f град: ", lowest, highest, CollisionModel::kPhi1Step) + listed +
                               " (вначале " + start + ")";
    EXPECT_EQ(values, 12);
    EXPECT_NE(testing_support::GuideText("kessor").find(stated), std::string::npos)
        << "the guide does not list «" << stated << "»";
}

TEST(KessorGuide, BoundsTheErrorOfTakingTheAngleForItsSineAtTheLargestAngle)
{
    // No angle of a run exceeds the largest φ1: the balls swing no higher after the impact.
    const float largest = CollisionModel().Phi1Travel().second;
    for (int m2 : {20, 140, 400}) {
        const CollisionModel model = SwungRun(true, 20, m2, 8, 19, 19);
        EXPECT_FLOAT_EQ(model.m_aPhi1[0], largest);
        EXPECT_LE(std::abs(model.m_aPhi1After[0]), largest);
        EXPECT_LE(model.m_aPhi2After[0], largest);
    }
    // φ against 2·sin(φ/2), the speed's own factor, in per cent, rounded up.
    const double phi = largest * std::numbers::pi / 180;
    const double error = 100 * (phi / (2 * std::sin(phi / 2)) - 1);
    const std::string stated =
        shell::Printf("при углах до %.1f град замена синуса углом даёт ошибку меньше %.1f %%", largest, std::ceil(error * 10) / 10);
    EXPECT_NE(testing_support::GuideText("kessor").find(stated), std::string::npos) << "the guide does not state «" << stated << "»";
}

TEST(KessorGuide, StatesTheSharesAndStraysItChecks)
{
    const std::string text = testing_support::GuideText("kessor");
    for (const Case& c : {kHeavier, kEqual, kLighter, kInelastic}) {
        char share[32], stray[32];
        std::snprintf(share, sizeof share, "K = %.1f", c.share);
        std::snprintf(stray, sizeof stray, c.strayOfM2Alone ? "δ = %.2g·m2" : "δ = %.2g·(m1 + m2)", c.strayPerGram);
        const std::string row = std::string(c.name) + " " + share + " " + stray;
        EXPECT_NE(text.find(row), std::string::npos) << "the guide has no row «" << row << "»";
    }
    const std::string shift = shell::Printf("до %.1f град", kLargestShift);
    EXPECT_NE(text.find(shift), std::string::npos) << "the guide does not bound the shifts «" << shift << "»";
    const std::string masses = shell::Printf("от %d до %d г", CollisionModel::kLightest, CollisionModel::kHeaviest);
    EXPECT_NE(text.find(masses), std::string::npos) << "the guide does not state «" << masses << "»";
}

TEST(KessorGuide, NamesOnlyCaptionsButtonsAndMenuItemsOfTheProgram)
{
    EXPECT_EQ(testing_support::GuideNamesTheProgramLacks("kessor"), std::vector<std::string>{});
    EXPECT_EQ(testing_support::EnglishGuideNamesNotTranslated("kessor"), std::vector<std::string>{});
}

}  // namespace
}  // namespace kessor_testing
