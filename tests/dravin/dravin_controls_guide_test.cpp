// The arc over which the method guide says the load can be pulled, by the mouse and by the
// arrow keys, is the one the lab's drag allows, and the distance L it states is what the
// field takes.

#include "dravin_fixture.h"
#include "student_timing.h"

#include "shell/core/format.h"
#include "tests/support/guide_text.h"

#include <numbers>
#include <string>

namespace dravin_testing {
namespace {

// The load's deflection from the vertical, degrees.
double Deflection(const DravinLab& lab)
{
    return (PendulumModel::kBottom - lab.dlg.m_pendulum.m_fAngle) * 180 / std::numbers::pi;
}

// The highest the load goes and the lowest it comes back to, pulled over the whole arc up and
// then down in moves of `pixels` (a mouse moves by one pixel; an arrow key is a move of six).
std::pair<double, double> Arc(int pixels)
{
    DravinLab lab;
    lab.Click(IDC_UPDATE);
    constexpr int kWholeArc = 300;
    lab.DragLoadUp(kWholeArc, kWholeArc / pixels);
    const double highest = Deflection(lab);
    lab.DragLoadUp(-kWholeArc, kWholeArc / pixels);
    return {highest, Deflection(lab)};
}

TEST(DravinGuide, StatesTheArcTheMouseAndTheArrowsPullTheLoadOver)
{
    const auto [mouseHighest, mouseLowest] = Arc(1);
    const auto [keysHighest, keysLowest] = Arc(6);
    // Where the guide's tests raise the load for their runs.
    EXPECT_NEAR(mouseHighest, (PendulumModel::kBottom - kTopOfTheArc) * 180 / std::numbers::pi, 1e-3);
    const std::string text = testing_support::GuideText("dravin");
    const std::string range = shell::Printf("от %.0f° до %.0f° от вертикали (стрелками — от %.1f° до %.1f°)", mouseLowest,
                                            mouseHighest, keysLowest, keysHighest);
    EXPECT_NE(text.find(range), std::string::npos) << "the guide does not state «" << range << "»";
    const std::string full = shell::Printf("до упора, на %.0f° (стрелками — на %.1f°)", mouseHighest, keysHighest);
    EXPECT_NE(text.find(full), std::string::npos) << "the guide does not state «" << full << "»";
}

TEST(DravinGuide, StatesTheDistancesTheFieldTakes)
{
    DravinLab lab;
    const std::string start = lab.Shown(IDC_DISTANCE);
    lab.Type(IDC_DISTANCE, "0.5");
    lab.Click(IDC_UPDATE);
    ASSERT_EQ(lab.lab.platform.messages.size(), 1u);
    const std::string refusal = lab.lab.platform.messages[0];  // «Введите число от … до ….»
    const std::string prefix = "Введите число ";
    ASSERT_EQ(refusal.rfind(prefix, 0), 0u) << refusal;
    const std::string range = refusal.substr(prefix.size(), refusal.size() - prefix.size() - 1);
    const std::string stated = range + " м (вначале " + start + ")";
    EXPECT_NE(testing_support::GuideText("dravin").find(stated), std::string::npos) << "the guide does not state «" << stated << "»";
}

}  // namespace
}  // namespace dravin_testing
