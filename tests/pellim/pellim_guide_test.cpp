// The method guide's working formula applied to what the lab shows after its runs gives g
// within the bounds the guide states for the pulley in its start position: each run, and
// the mean of a series.

#include "pellim_fixture.h"

#include "shell/core/format.h"
#include "tests/support/guide_text.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace pellim_testing {
namespace {

// What the guide states, m/s².
constexpr double kLeastRunG = 7.4, kGreatestRunG = 10.7;
constexpr double kLeastMeanG = 8.8, kGreatestMeanG = 9.3;
constexpr int kLongestRandomPart = 8999;  // the largest random part of a shown time, 0.008999 s

// g = (2M + m)·S2² / (2·m·S1·t²) from row `row` of the table and the distances shown.
double GuideG(PellimLab& lab, int row)
{
    const std::array<std::string, 4> shown = lab.dlg.m_table.Row(row);
    const double m = std::stod(shown[1]), M = std::stod(shown[2]), t = std::stod(shown[3]);
    const double s1 = std::stod(lab.Shown(IDC_S1)), s2 = std::stod(lab.Shown(IDC_S2));
    return (2 * M + m) * s2 * s2 / (2 * m * s1 * t * t);
}

// One run of a series as the table shows it: its time t and the g the guide works from it,
// and how long the loads moved on the screen.
struct RunShown {
    double t, g;
    std::chrono::milliseconds moved;
};

// A series of five runs as the program leads it, m raised by the program after each run,
// with the runs' random parts scripted.
std::vector<RunShown> Series(const std::vector<int>& randomParts)
{
    PellimLab lab;
    std::vector<RunShown> runs;
    for (int run = 0; run < 5; ++run) {
        lab.Prepare();
        lab.lab.random.Push({randomParts[run]});
        lab.Click(IDC_RUN);
        const std::chrono::milliseconds moved = lab.Finish(CPellimDlg::kRunStep);
        runs.push_back({std::stod(lab.dlg.m_table.Row(run)[3]), GuideG(lab, run), moved});
        if (run < 4)
            lab.Click(IDC_RUN);  // Повторить
    }
    return runs;
}

// The reading error ε = 2ΔS2/S2 + ΔS1/S1 + 2Δt/t of the guide, in per cent.
double ReadingError(double t)
{
    constexpr double kDeltaS = 0.0005, kDeltaT = 0.0005, kS1 = 1.618, kS2 = 1.05;
    return 100 * (2 * kDeltaS / kS2 + kDeltaS / kS1 + 2 * kDeltaT / t);
}

TEST(PellimGuide, EachRunAndTheMeanOfASeriesGiveGWithinTheGuidesBounds)
{
    const std::vector<std::vector<int>> randomParts{
        {0, 0, 0, 0, 0}, {kLongestRandomPart, kLongestRandomPart, kLongestRandomPart, kLongestRandomPart, kLongestRandomPart},
        {0, kLongestRandomPart, 12345, 9000, 32767}, {kLongestRandomPart, 0, 20000, 0, kLongestRandomPart}};
    double means = 0;
    for (const std::vector<int>& parts : randomParts) {
        const std::vector<RunShown> runs = Series(parts);
        double sum = 0;
        for (std::size_t run = 0; run < runs.size(); ++run) {
            EXPECT_GE(runs[run].g, kLeastRunG) << "run " << run + 1;
            EXPECT_LE(runs[run].g, kGreatestRunG) << "run " << run + 1;
            sum += runs[run].g;
        }
        EXPECT_GE(sum / 5, kLeastMeanG);
        EXPECT_LE(sum / 5, kGreatestMeanG);
        means += sum / 5;
    }
    // How far below the true g the series come out on the average.
    const std::string shortfall =
        shell::Printf("примерно на %.0f %% меньше 9.81 м/с²", 100 * (1 - means / randomParts.size() / 9.81));
    EXPECT_NE(testing_support::GuideText("pellim").find(shortfall), std::string::npos)
        << "the guide does not state «" << shortfall << "»";
}

TEST(PellimGuide, ATypedAddedMassBetweenTheSeriesOnesGivesGWithinTheBoundsOfARun)
{
    for (const char* m : {"0.15", "0.25", "0.35", "0.45"})
        for (int random : {0, kLongestRandomPart}) {
            PellimLab lab;
            lab.Type(IDC_ADDED_MASS, m);
            lab.Prepare();
            lab.DoRun(random);
            const double g = GuideG(lab, 0);
            EXPECT_GE(g, kLeastRunG) << "m " << m;
            EXPECT_LE(g, kGreatestRunG) << "m " << m;
        }
}

TEST(PellimGuide, StatesTheReadingErrorOfTheLongestAndTheShortestRunOfASeries)
{
    double longest = 0, shortest = 1e9;
    for (int part : {0, kLongestRandomPart})
        for (const RunShown& run : Series(std::vector<int>(5, part))) {
            longest = std::max(longest, run.t);
            shortest = std::min(shortest, run.t);
        }
    const std::string stated = shell::Printf("≈ %.1f %% при t = %.2f с и %.1f %% при t = %.2f с", ReadingError(longest),
                                             longest, ReadingError(shortest), shortest);
    EXPECT_NE(testing_support::GuideText("pellim").find(stated), std::string::npos)
        << "the guide does not state «" << stated << "»";
}

TEST(PellimGuide, StatesHowLongTheLoadsOfASeriesMove)
{
    // The loads' motion takes the same steps whatever the shown time's random part.
    auto shortest = std::chrono::milliseconds::max(), longest = std::chrono::milliseconds::zero();
    for (const RunShown& run : Series({0, kLongestRandomPart, 0, kLongestRandomPart, 0})) {
        shortest = std::min(shortest, run.moved);
        longest = std::max(longest, run.moved);
    }
    const std::string stated = shell::Printf("Грузы движутся от %.1f до %.1f с", shortest.count() / 1000.0, longest.count() / 1000.0);
    EXPECT_NE(testing_support::GuideText("pellim").find(stated), std::string::npos)
        << "the guide does not state «" << stated << "»";
}

// A run of the first rider of a series, or of the one typed, with the pulley dragged by `by`.
struct FirstRun {
    double s1, s2, t, g;
};
FirstRun RunWithThePulleyAt(int by, const char* added = nullptr, int random = 0)
{
    PellimLab lab;
    lab.DragPulley(by);
    if (added)
        lab.Type(IDC_ADDED_MASS, added);
    lab.Prepare();
    lab.DoRun(random);
    return {std::stod(lab.Shown(IDC_S1)), std::stod(lab.Shown(IDC_S2)), std::stod(lab.dlg.m_table.Row(0)[3]), GuideG(lab, 0)};
}

TEST(PellimGuide, WorksItsExampleAndStatesWhatADraggedPulleyAndTheHeaviestRiderGive)
{
    const std::string text = testing_support::GuideText("pellim");

    const FirstRun example = RunWithThePulleyAt(0, nullptr, 7000);  // a random part of 0.007 s
    const std::string worked =
        shell::Printf("S1 = %.3f м, S2 = %.2f м, t = %.3f с: ", example.s1, example.s2, example.t) +
        shell::Printf("g = 1.3·%.4f / (2·0.1·%.3f·%.4f) = %.1f м/с²", example.s2 * example.s2, example.s1, example.t * example.t, example.g);
    EXPECT_NE(text.find(worked), std::string::npos) << "the guide does not work out «" << worked << "»";

    // The pulley at either end of its travel and in its place, with the shown time's random
    // part least and greatest: the times of the lightest rider, and g over the series' riders.
    double shortest = 1e9, longest = 0, least = 1e9, greatest = 0;
    double lowestS1 = 1e9, highestS1 = 0;
    for (const char* m : {"0.1", "0.2", "0.3", "0.4", "0.5"})
        for (int by : {-100, 0, 120})
            for (int random : {0, kLongestRandomPart}) {
                const FirstRun run = RunWithThePulleyAt(by, m, random);
                if (m == std::string("0.1")) {
                    shortest = std::min(shortest, run.t);
                    longest = std::max(longest, run.t);
                }
                least = std::min(least, run.g);
                greatest = std::max(greatest, run.g);
                lowestS1 = std::min(lowestS1, run.s1);
                highestS1 = std::max(highestS1, run.s1);
            }
    const std::string dragged = shell::Printf("меняется, если блок перетащить (от %.3f до %.3f м)", lowestS1, highestS1);
    const std::string times = shell::Printf("оно остаётся %.2f–%.2f с при любом S1), и формула даёт g от %.0f до %.0f м/с²",
                                            shortest, longest, least, greatest);
    const std::string heaviest = shell::Printf("Перегрузок 0.6 кг тоже даёт заниженное g (от %.1f до %.1f м/с²)",
                                               RunWithThePulleyAt(0, "0.6", kLongestRandomPart).g, RunWithThePulleyAt(0, "0.6").g);
    for (const std::string& stated : {dragged, times, heaviest})
        EXPECT_NE(text.find(stated), std::string::npos) << "the guide does not state «" << stated << "»";
}

TEST(PellimGuide, StatesTheBoundsItChecks)
{
    const std::string text = testing_support::GuideText("pellim");
    // The rider the student may type, and how the program raises it after each run.
    AtwoodModel model;
    model.m_fAddedMass = AtwoodModel::kMinAddedMass;
    model.RaiseAddedMass();
    const double raise = model.m_fAddedMass - AtwoodModel::kMinAddedMass;
    for (int run = 0; run < 10; ++run)
        model.RaiseAddedMass();
    const std::string rider = shell::Printf("от %g до %g кг (поле m=); после каждого опыта программа сама увеличивает её на %g кг, "
                                            "но не выше %g кг",
                                            AtwoodModel::kMinAddedMass, AtwoodModel::kMaxAddedMass, raise, model.m_fAddedMass);
    const std::string load = shell::Printf("M = %g кг", AtwoodModel::kLoadMass);
    for (const std::string& stated : {std::string("от 7.4 до 10.7 м/с²"), std::string("от 8.8 до 9.3 м/с²"), std::string("S1 = 1.618 м"),
                                      std::string("S2 = 1.05 м"), load, rider})
        EXPECT_NE(text.find(stated), std::string::npos) << "the guide does not state «" << stated << "»";
}

TEST(PellimGuide, NamesOnlyCaptionsButtonsAndMenuItemsOfTheProgram)
{
    EXPECT_EQ(testing_support::GuideNamesTheProgramLacks("pellim"), std::vector<std::string>{});
    EXPECT_EQ(testing_support::EnglishGuideNamesNotTranslated("pellim"), std::vector<std::string>{});
}

}  // namespace
}  // namespace pellim_testing
