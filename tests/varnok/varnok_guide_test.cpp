// The method guide's working formula applied to the h and h1 the tables show, for every
// target the apparatus can draw, gives back the ratio γ of air it is built for.

#include "varnok/model/apparatus.h"

#include "shell/core/format.h"
#include "tests/support/guide_text.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace varnok_testing {
namespace {

using namespace std::chrono_literals;
using varnok::Apparatus;

// What the guide states: γ of air, and how far one experiment's γ may lie from it.
constexpr double kGammaOfAir = 1.40;
constexpr double kSpread = 0.09;

// A wait of the apparatus on its way and h1 as it stood then, m.
struct Wait {
    std::chrono::milliseconds length;
    float h1;
};

// One experiment from the pump to its row, as the buttons run it, its target drawn from
// the two scripted numbers (the sign's draw, then the deviation's), with its waits kept in
// `waits` when given.
void Experiment(Apparatus& a, int signDraw, int deviationDraw, std::vector<Wait>* waits = nullptr)
{
    testing_support::ScriptedRandom random({signDraw, deviationDraw});
    a.ResetExperiment();
    a.m_bStarted = true;
    a.m_bPumping = a.m_bRunning = true;
    const auto step = [&] {
        for (auto wait = a.StepModel(random); wait > 0ms; wait = a.ResumeStep(random))
            if (waits)
                waits->push_back({wait, a.m_fH1});
    };
    while (a.m_bRunning)
        step();
    ASSERT_TRUE(a.m_bClampClosed);
    a.m_bValvePressed = a.m_bRunning = true;
    while (a.m_bRunning)
        step();
    ASSERT_TRUE(a.m_bFinished);
}

// A table value as the student reads it: whole millimetres of water.
double ShownMillimetres(float metres)
{
    return std::stod(shell::Printf("%.0f", metres * 1000));
}

TEST(VarnokGuide, GammaFromTheTablesLiesWithinTheGuidesSpreadOfAirsAndMatchesTheApparatus)
{
    for (int signDraw : {0, 49, 50, 99})
        for (int deviationDraw = 0; deviationDraw < 25; ++deviationDraw) {
            Apparatus a;
            Experiment(a, signDraw, deviationDraw);
            const double h = ShownMillimetres(a.m_aH[1]);
            const double h1 = ShownMillimetres(a.m_aH1[1]);
            const double gamma = h / (h - h1);
            EXPECT_NEAR(gamma, kGammaOfAir, kSpread) << "h " << h << ", h1 " << h1;
            EXPECT_NEAR(gamma, a.m_aGamma[1], 0.005) << "h " << h << ", h1 " << h1;
        }
}

TEST(VarnokGuide, FiveExperimentsInARowFillTheTableTheGuideWorksFrom)
{
    Apparatus a;
    const int draws[5][2] = {{0, 0}, {99, 24}, {0, 24}, {99, 7}, {20, 12}};
    double sum = 0;
    for (const auto& draw : draws) {
        Experiment(a, draw[0], draw[1]);
        const int n = a.m_nDone;
        sum += ShownMillimetres(a.m_aH[n]) / (ShownMillimetres(a.m_aH[n]) - ShownMillimetres(a.m_aH1[n]));
    }
    EXPECT_EQ(a.m_nDone, 5);
    EXPECT_NEAR(sum / 5, kGammaOfAir, kSpread);
}

TEST(VarnokGuide, StatesTheLevelsTheApparatusGivesAndWorksItsExampleAsTheTableShowsIt)
{
    std::set<int> levels;  // h1 as the table shows it, mm
    int pumped = 0;
    for (int signDraw : {0, 49, 50, 99})
        for (int deviationDraw = 0; deviationDraw < 25; ++deviationDraw) {
            Apparatus a;
            Experiment(a, signDraw, deviationDraw);
            pumped = static_cast<int>(ShownMillimetres(a.m_aH[1]));
            levels.insert(static_cast<int>(ShownMillimetres(a.m_aH1[1])));
        }
    ASSERT_GE(levels.size(), 2u);
    std::string listed;
    for (auto level = levels.begin(); level != levels.end(); ++level)
        listed += std::to_string(*level) + (std::next(level) == levels.end() ? " мм" : std::next(level, 2) == levels.end() ? " или " : ", ");
    const auto gamma = [&](int h1) { return static_cast<double>(pumped) / (pumped - h1); };
    const int lowest = *levels.begin(), highest = *levels.rbegin();
    const std::string text = testing_support::GuideText("varnok");
    const double R = 287;
    const int example = 169;
    ASSERT_TRUE(levels.contains(example));
    for (const std::string& stated :
         {"h = " + std::to_string(pumped) + " мм", listed, shell::Printf("γ от %.2f до %.2f", gamma(lowest), gamma(highest)),
          shell::Printf("h1 = %d мм: γ = %d/%d = %.2f, Cp = 287·%d/%d = %.0f Дж/(кг·К), Cv = 287·%d/%d = %.0f Дж/(кг·К)",
                        example, pumped, pumped - example, gamma(example), pumped, example, R * pumped / example,
                        pumped - example, example, R * (pumped - example) / example),
          shell::Printf("≈ %.3f", (pumped + highest) * 0.5 / ((pumped - highest) * (pumped - highest)))})
        EXPECT_NE(text.find(stated), std::string::npos) << "the guide does not state «" << stated << "»";
}

TEST(VarnokGuide, StatesThePumpsStrokesAndThePaceOfTheWarming)
{
    // The warming waits first after the valve, then after each rise of h1 by the same step.
    std::set<long long> first, later;
    std::set<int> rises;  // mm
    for (int signDraw : {0, 99})
        for (int deviationDraw : {0, 12, 24}) {
            Apparatus a;
            std::vector<Wait> waits;
            Experiment(a, signDraw, deviationDraw, &waits);
            EXPECT_EQ(a.m_nStrokes, Apparatus::kStrokes);
            ASSERT_GE(waits.size(), 3u);
            first.insert(waits[0].length.count());
            for (std::size_t i = 1; i < waits.size(); ++i) {
                later.insert(waits[i].length.count());
                if (i > 1)
                    rises.insert(static_cast<int>(ShownMillimetres(waits[i].h1 - waits[i - 1].h1)));
            }
        }
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(later.size(), 1u);
    ASSERT_EQ(rises.size(), 1u);
    const std::string text = testing_support::GuideText("varnok");
    for (const std::string& stated :
         {shell::Printf("он сделает %d качаний", Apparatus::kStrokes),
          shell::Printf("через %g с воздух начинает нагреваться, уровни расходятся ступенями раз в %g с", *first.begin() / 1000.0,
                        *later.begin() / 1000.0),
          shell::Printf("растёт ступенями по %d мм", *rises.begin())})
        EXPECT_NE(text.find(stated), std::string::npos) << "the guide does not state «" << stated << "»";
}

TEST(VarnokGuide, StatesTheConstantsItChecks)
{
    const std::string text = testing_support::GuideText("varnok");
    for (const char* stated : {"γ = 1.40", "± 0.09", "R = 287 Дж/(кг·К)"})
        EXPECT_NE(text.find(stated), std::string::npos) << "the guide does not state «" << stated << "»";
}

TEST(VarnokGuide, NamesOnlyCaptionsButtonsAndMenuItemsOfTheProgram)
{
    EXPECT_EQ(testing_support::GuideNamesTheProgramLacks("varnok"), std::vector<std::string>{});
    EXPECT_EQ(testing_support::EnglishGuideNamesNotTranslated("varnok"), std::vector<std::string>{});
}

}  // namespace
}  // namespace varnok_testing
