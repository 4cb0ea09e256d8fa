#include "dravin_fixture.h"

#include <QAccessible>

namespace dravin_testing {
namespace {

// Lets the swing run `frames` frames and counts the times the load turned back at the right,
// where it was let go: the oscillations completed.
int CompletedOscillations(DravinLab& lab, int frames)
{
    int turns = 0;
    float before = lab.dlg.m_pendulum.m_fAngle;
    bool falling = false;  // the angle shrinks: the load moves right and up
    for (int frame = 0; frame < frames; ++frame) {
        lab.Frames(1);
        const float angle = lab.dlg.m_pendulum.m_fAngle;
        if (angle < before)
            falling = true;
        else if (angle > before && falling) {
            falling = false;
            ++turns;
        }
        before = angle;
    }
    return turns;
}

TEST_F(DravinTest, TheTickSoundsOncePerOscillationOnlyWhileSwitchedOn)
{
    Click(IDC_UPDATE);
    lab.random.Push({0, 0, 0});
    DragLoadUp(95);
    Click(IDC_START);
    ASSERT_GE(CompletedOscillations(*this, 450), 2);
    EXPECT_EQ(lab.platform.ticks, 0) << "off by default";

    // F5 works wherever the focus is, in a field too.
    QWidget* field = testing_support::ControlOf(dlg, IDC_MASS);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F5);
    EXPECT_EQ(lab.platform.ticks, 1) << "one tick says the cue is on";
    const int oscillations = CompletedOscillations(*this, 800);
    ASSERT_GE(oscillations, 3);
    EXPECT_EQ(lab.platform.ticks, 1 + oscillations);
    EXPECT_EQ(Shown(IDC_MASS), "1") << "the key typed nothing";

    QTest::keyClick(field, Qt::Key_F5);
    ASSERT_GE(CompletedOscillations(*this, 450), 2);
    EXPECT_EQ(lab.platform.ticks, 1 + oscillations) << "off again";
    EXPECT_EQ(lab.platform.offTicks, 1) << "the lower tick says so";
}

TEST_F(DravinTest, TheWindowTellsScreenReadersItsSoundKey)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Window());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->text(QAccessible::Description).contains("F5"))
        << window->text(QAccessible::Description).toStdString();
}

}  // namespace
}  // namespace dravin_testing
