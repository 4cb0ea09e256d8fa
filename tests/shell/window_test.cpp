#include "shell/dialog.h"
#include "tests/support/lab_fixture.h"

#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// A window that draws outside its paint, as a lab with blocking animations does, and counts
// its timer ticks.
class SketchDialog final : public shell::Dialog {
public:
    explicit SketchDialog(shell::Services& services) : Dialog({.caption = "Эскиз", .cx = 100, .cy = 60}, services) {}

    void DrawMark()
    {
        shell::Canvas& surface = Surface();
        surface.SelectBrush(shell::SolidBrush(shell::Rgb(255, 0, 0)));
        surface.Rectangle(10, 10, 30, 30);
    }

    std::vector<int> ticks;

protected:
    void OnTimer(int id) override { ticks.push_back(id); }
};

struct WindowTest : ::testing::Test {
    WindowTest()
    {
        dialog.Create();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.Widget()));
    }

    testing_support::TestServices lab;
    SketchDialog dialog{lab.services};
};

TEST_F(WindowTest, DrawingOutsidePaintStaysOnTheWindow)
{
    dialog.DrawMark();
    dialog.UpdateWindow();
    const QImage screen = dialog.Widget()->grab().toImage();
    EXPECT_EQ(screen.pixelColor(20, 20), QColor(255, 0, 0));
    EXPECT_EQ(screen.pixelColor(10, 10), QColor(0, 0, 0));
    EXPECT_EQ(screen.pixelColor(40, 40), QColor(255, 255, 255));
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

}  // namespace
