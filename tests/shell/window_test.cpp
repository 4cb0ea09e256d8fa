#include "shell/dialog.h"
#include "tests/support/lab_fixture.h"
#include "tests/support/uneven_time.h"
#include "tests/support/widgets.h"

#include <QCoreApplication>
#include <QCursor>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using testing_support::ScreenOf;
using testing_support::WidgetOf;

namespace {

constexpr shell::Color kRed = shell::Rgb(255, 0, 0);
constexpr int kButton = 10, kCheck = 11;

QColor ToQColor(shell::Color color)
{
    return QColor(color.r, color.g, color.b);
}

// A dialog with a paint of its own that draws a black frame, counts what it is asked to do,
// and has one button.
class SketchDialog final : public shell::Dialog {
public:
    explicit SketchDialog(shell::Services& services)
        : Dialog({.caption = "Эскиз",
                  .cx = 150,
                  .cy = 80,
                  .controls = {{kButton, shell::ControlKind::PushButton, "Пуск", 100, 60, 40, 14},
                               {kCheck, shell::ControlKind::CheckBox, "Гравитация", 100, 44, 48, 10}}},
                 services, 100)
    {
    }

    void MarkOutsidePaint()
    {
        DrawOutsidePaint([](shell::Canvas& surface) {
            surface.SelectBrush(shell::SolidBrush(kRed));
            surface.Rectangle(10, 10, 30, 30);
        });
    }

    // Moves a mark one pixel to the right a step, back to the left after 100, for `steps` steps.
    void Move(int steps)
    {
        stepsLeft = steps;
        StartMotion();
    }

    int paints = 0;
    int presses = 0;
    int steps = 0;
    int stepsLeft = 0;
    int markX = 0;
    QRegion painted;  // the clip of the last paint
    std::vector<int> commands;
    std::vector<int> ticks;

protected:
    void OnPaint(shell::Canvas& surface) override
    {
        ++paints;
        surface.SelectBrush(shell::stock::kHollowBrush);
        surface.Rectangle(0, 0, 120, 60);
        shell::DrawShapes(surface, MovingShapes());
    }
    std::vector<shell::Shape> MovingShapes() const override
    {
        return {shell::RectangleShape{{markX, 40, markX + 4, 44}, shell::stock::kNullPen, shell::stock::kBlackBrush}};
    }
    void OnStep() override
    {
        ++steps;
        markX = (markX + 1) % 100;
        if (--stepsLeft == 0)
            StopMotion();
    }
    void OnLButtonDown(shell::Point) override { ++presses; }
    void OnCommand(int id) override { commands.push_back(id); }
    void OnTimer(int id) override { ticks.push_back(id); }
};

struct WindowTest : ::testing::Test {
    WindowTest()
    {
        dialog.Create();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(dialog)));
        dialog.UpdateWindow();
    }

    void Press() { QTest::mouseClick(WidgetOf(dialog), Qt::LeftButton, Qt::NoModifier, QPoint(5, 70)); }
    void ClickButton() { QTest::mouseClick(testing_support::ControlOf(dialog, kButton), Qt::LeftButton); }

    testing_support::TestServices lab;
    SketchDialog dialog{lab.services};
};

TEST_F(WindowTest, DrawingOutsidePaintIsShownAsDrawn)
{
    const int paints = dialog.paints;
    dialog.MarkOutsidePaint();
    const QImage screen = ScreenOf(dialog);
    EXPECT_EQ(screen.pixelColor(20, 20), QColor(255, 0, 0)) << "the lab's paint has not painted over it";
    EXPECT_EQ(screen.pixelColor(10, 10), QColor(0, 0, 0));
    EXPECT_EQ(dialog.paints, paints) << "drawing outside paint asks for no paint";
}

TEST_F(WindowTest, AControlRepaintingItselfDoesNotRunThePaint)
{
    const int paints = dialog.paints;
    QWidget* button = testing_support::ControlOf(dialog, kButton);
    button->repaint();
    QTest::mouseMove(button);
    EXPECT_EQ(dialog.paints, paints) << "a blink or a hover shows what is drawn, it does not draw";
}

TEST_F(WindowTest, AnInvalidatedRectangleIsErasedToTheFaceAndPaintedAgain)
{
    dialog.MarkOutsidePaint();
    dialog.InvalidateRect({15, 15, 25, 25}, true);
    dialog.UpdateWindow();
    const QImage screen = ScreenOf(dialog);
    EXPECT_EQ(screen.pixelColor(20, 20), ToQColor(shell::GetSysColor(shell::SystemColor::Face)));
    EXPECT_EQ(screen.pixelColor(12, 12), QColor(255, 0, 0)) << "outside the rectangle nothing changes";

    dialog.MarkOutsidePaint();
    dialog.InvalidateRect({15, 15, 25, 25}, false);
    dialog.UpdateWindow();
    EXPECT_EQ(ScreenOf(dialog).pixelColor(20, 20), QColor(255, 0, 0)) << "without erase the old pixels stay";
}

TEST_F(WindowTest, ADialogThatDrawsNothingShowsTheFace)
{
    shell::Dialog plain({.caption = "Вопросы", .cx = 100, .cy = 60}, lab.services);
    plain.Create();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(plain)));
    EXPECT_EQ(ScreenOf(plain).pixelColor(50, 50), QColor(192, 192, 192));
}

TEST_F(WindowTest, TimersTickByIdUntilKilled)
{
    dialog.SetTimer(2, 50);
    dialog.SetTimer(88, 20);
    lab.time.Advance(100ms);
    EXPECT_EQ(std::count(dialog.ticks.begin(), dialog.ticks.end(), 2), 2);
    EXPECT_EQ(std::count(dialog.ticks.begin(), dialog.ticks.end(), 88), 5);
    dialog.KillTimer(88);
    dialog.ticks.clear();
    lab.time.Advance(100ms);
    EXPECT_EQ(dialog.ticks, (std::vector<int>{2, 2}));
}

TEST_F(WindowTest, ASequenceStepsAtItsPaceAndDropsWhatTheLabDeclares)
{
    int moves = 0;
    bool finished = false;
    dialog.SetTimer(2, 10);
    dialog.RunSequence(shell::Sequence()
                           .Repeat(50ms, [&] { return ++moves < 4; })
                           .Pause(600ms)
                           .Then([&] { finished = true; }),
                       shell::kDropAllInput);
    EXPECT_EQ(moves, 1) << "the first step comes at once";
    lab.time.Advance(100ms);
    EXPECT_EQ(moves, 3);
    Press();
    ClickButton();
    QTest::mouseClick(testing_support::ControlOf(dialog, kCheck), Qt::LeftButton);
    EXPECT_EQ(dialog.presses, 0);
    EXPECT_TRUE(dialog.commands.empty());
    EXPECT_TRUE(dialog.ticks.empty());
    EXPECT_FALSE(dialog.GetDlgItem(kCheck).GetCheck()) << "a check box does not change behind the lab's back";

    dialog.InvalidateRect();
    dialog.UpdateWindow();
    EXPECT_GT(dialog.paints, 1) << "the window keeps painting";

    lab.time.Advance(649ms);
    EXPECT_EQ(moves, 4);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(dialog.SequenceRunning());
    lab.time.Advance(1ms);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(dialog.SequenceRunning());

    Press();
    ClickButton();
    lab.time.Advance(10ms);
    EXPECT_EQ(dialog.presses, 1) << "input is taken again once the sequence ends";
    EXPECT_EQ(dialog.commands, (std::vector<int>{kButton}));
    EXPECT_EQ(dialog.ticks, (std::vector<int>{2}));
}

TEST_F(WindowTest, ASequenceThatDropsOnlyTheMouseTakesCommands)
{
    dialog.RunSequence(shell::Sequence().Pause(2000ms), shell::kDropMouse);
    Press();
    ClickButton();
    EXPECT_EQ(dialog.presses, 0);
    EXPECT_EQ(dialog.commands, (std::vector<int>{kButton}));
}

TEST_F(WindowTest, TwoPacesRunInOneWindow)
{
    int placings = 0;
    dialog.RunSequence(shell::Sequence().Repeat(6ms, [&] { return ++placings < 1000; }), shell::kTakeAllInput);
    dialog.Move(1000);
    const int paints = dialog.paints;
    for (int frame = 0; frame < 10; ++frame) {
        lab.time.Advance(10ms);
        dialog.UpdateWindow();
    }
    EXPECT_EQ(dialog.steps, 10) << "the window's own steps at 100 a second";
    EXPECT_EQ(placings, 1 + 100 / 6) << "the sequence's steps every 6 ms";
    EXPECT_EQ(dialog.paints - paints, 10);
}

TEST_F(WindowTest, TheShellStepsTheMotionAndRepaintsOnlyWhatTheStepsChanged)
{
    dialog.Move(3);
    const int paints = dialog.paints;
    dialog.UpdateWindow();
    EXPECT_EQ(dialog.paints, paints) << "nothing is due yet, nothing is invalid";

    lab.time.Advance(20ms);  // two steps come due in one late tick
    EXPECT_EQ(dialog.steps, 2) << "steps are taken before the paint, not by it";
    // The mark's square where it stood and where it stands, with a pixel for its edges.
    EXPECT_EQ(testing_support::InvalidRegion(dialog), QRegion(-1, 39, 8, 6));
    dialog.UpdateWindow();
    dialog.UpdateWindow();
    EXPECT_EQ(dialog.paints, paints + 1);
    EXPECT_EQ(dialog.steps, 2) << "an extra paint is not an extra step";

    lab.time.Advance(10ms);
    EXPECT_EQ(dialog.steps, 3);
    EXPECT_FALSE(dialog.InMotion());
    EXPECT_EQ(lab.time.ActiveTimers(), 0u) << "a window at rest asks for nothing";
    lab.time.Advance(1000ms);
    EXPECT_EQ(dialog.steps, 3);
}

// Counts the paints a widget gets.
struct PaintCount : QObject {
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    int paints = 0;
};

TEST(MotionOnTheScreen, EveryStepIsTakenAndNoMoreFramesPaintedThanTheScreenShows)
{
    // The sketch steps 100 times a second of its clock; the offscreen screen shows 60 frames
    // a second of the wall clock. At pace 20 the steps come 2000 times a wall second, on
    // timers that wait in whole milliseconds of it.
    for (const double pace : {1.0, 4.0, 20.0}) {
        SCOPED_TRACE(pace);
        testing_support::TestServices lab;
        testing_support::UnevenTime uneven(lab.time, static_cast<long>(pace), pace);
        shell::Services services{lab.time, uneven, lab.random, lab.platform};
        SketchDialog dialog(services);
        dialog.Create();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(dialog)));
        QCoreApplication::processEvents();
        PaintCount count(WidgetOf(dialog));
        constexpr int kWallMs = 1000;
        const int steps = static_cast<int>(kWallMs * pace / 10);
        dialog.Move(steps);
        for (int ms = 0; ms < kWallMs; ++ms) {
            lab.time.Advance(std::chrono::milliseconds(static_cast<long>(pace)));
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(dialog.steps, steps) << "every step at its time";
        EXPECT_FALSE(dialog.InMotion());
        EXPECT_LE(count.paints, kWallMs * 60 / 1000 + 1) << "no more than a frame of the screen's each";
        EXPECT_GE(count.paints, kWallMs * 60 / 1000 * 9 / 10) << "a frame at each refresh while it moves";
        EXPECT_TRUE(testing_support::InvalidRegion(dialog).isEmpty()) << "the last step is shown";
    }
}

TEST_F(WindowTest, CursorShowsTheBusyShape)
{
    dialog.SetCursor(shell::Cursor::No);
    EXPECT_EQ(WidgetOf(dialog)->cursor().shape(), Qt::ForbiddenCursor);
    dialog.SetCursor(shell::Cursor::Arrow);
    EXPECT_EQ(WidgetOf(dialog)->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
