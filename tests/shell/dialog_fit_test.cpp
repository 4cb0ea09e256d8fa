#include "shell/dialog.h"
#include "tests/support/lab_fixture.h"
#include "tests/support/widgets.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

using testing_support::ControlOf;
using testing_support::WidgetOf;

namespace {

constexpr int kField = 10, kButton = 11;

// A dialog of a lab's size, 531 × 367 dialog units (797 × 596 pixels), with a field and a
// button; its picture is a one-pixel line at x 100 and a black square at 400, 300. It notes
// presses and commands.
class LabSizedDialog final : public shell::Dialog {
public:
    explicit LabSizedDialog(shell::Services& services)
        : Dialog({.caption = "Лаборатория",
                  .cx = 531,
                  .cy = 367,
                  .controls = {{kField, shell::ControlKind::Edit, "", 430, 169, 60, 14},
                               {kButton, shell::ControlKind::PushButton, "Пуск", 430, 200, 60, 20}}},
                 services)
    {
    }

    shell::Point pressed{-1, -1};
    int commands = 0;

protected:
    void OnPaint(shell::Canvas& surface) override
    {
        surface.MoveTo(100, 0);
        surface.LineTo(100, 596);
        surface.SelectBrush(shell::stock::kBlackBrush);
        surface.PatBlt(400, 300, 20, 20);
    }
    void OnLButtonDown(shell::Point point) override { pressed = point; }
    void OnCommand(int id) override { commands += id == kButton ? 1 : 0; }
};

struct DialogFit : ::testing::Test {
    DialogFit()
    {
        dialog.Create();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(dialog)));
    }

    // Fits the dialog to a screen area with a window manager's frame of a 24-pixel caption.
    void FitTo(QSize available) { dialog.Widget()->FitTo(QRect(QPoint(0, 0), available), QMargins(1, 24, 1, 1)); }

    testing_support::TestServices lab;
    LabSizedDialog dialog{lab.services};
};

TEST_F(DialogFit, ADialogTooHighForTheScreenIsScaledDownAndWorksAsBefore)
{
    // 1366 × 768 at scale 1.5: 910 × 512 pixels, less a task bar.
    FitTo({910, 490});
    const double scale = (490.0 - 25) / 596;
    ASSERT_DOUBLE_EQ(dialog.Widget()->Scale(), scale);
    QWidget* window = WidgetOf(dialog);
    EXPECT_EQ(window->size(), QSize(std::lround(797 * scale), std::lround(596 * scale)));
    EXPECT_LE(window->frameGeometry().bottom(), 490) << "the frame lies on the screen";
    EXPECT_EQ(dialog.GetClientSize(), (shell::Size{797, 596})) << "the lab goes on in its template's pixels";

    // The picture is drawn at the scale: the line is one sharp screen pixel, the square sits
    // scaled in its place, and a press on it reaches the lab at its own point.
    const QImage screen = testing_support::ScreenOf(dialog);
    int lines = 0;
    for (int x = 0; x < 120; ++x)
        lines += screen.pixelColor(x, 200) == QColor(0, 0, 0) ? 1 : screen.pixelColor(x, 200) != QColor(192, 192, 192) ? 100 : 0;
    EXPECT_EQ(lines, 1) << "one black pixel and nothing blurred around it";
    const QPoint square(std::lround(410 * scale), std::lround(310 * scale));
    EXPECT_EQ(screen.pixelColor(square), QColor(0, 0, 0));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, square);
    EXPECT_NEAR(dialog.pressed.x, 410, 1);
    EXPECT_NEAR(dialog.pressed.y, 310, 1);

    // The controls shrink with the picture, their text too, and still work.
    auto* field = qobject_cast<QLineEdit*>(ControlOf(dialog, kField));
    const shell::Rect place = shell::MapDialogRect({430, 169, 490, 183});
    EXPECT_NEAR(field->x(), place.left * scale, 1);
    EXPECT_NEAR(field->width(), place.Width() * scale, 1);
    EXPECT_LT(field->font().pixelSize(), 12);
    EXPECT_GE(field->height(), field->fontMetrics().height() + 2) << "the field still shows its text whole";
    field->setFocus();
    QTest::keyClicks(field, "0.25");
    EXPECT_EQ(dialog.GetDlgItem(kField).GetWindowText(), "0.25");
    QTest::mouseClick(ControlOf(dialog, kButton), Qt::LeftButton);
    EXPECT_EQ(dialog.commands, 1);
}

TEST_F(DialogFit, ADialogThatFitsKeepsItsTemplateSize)
{
    // Too small first, then a screen with room: back to one pixel per pixel.
    FitTo({960, 540});
    EXPECT_LT(dialog.Widget()->Scale(), 1);
    FitTo({1920, 1080});
    EXPECT_EQ(dialog.Widget()->Scale(), 1);
    EXPECT_EQ(WidgetOf(dialog)->size(), QSize(797, 596));
    const shell::Rect place = shell::MapDialogRect({430, 169, 490, 183});
    EXPECT_EQ(ControlOf(dialog, kField)->geometry(), QRect(place.left, place.top, place.Width(), place.Height()));
    QTest::mouseClick(WidgetOf(dialog), Qt::LeftButton, Qt::NoModifier, QPoint(410, 310));
    EXPECT_EQ(dialog.pressed, (shell::Point{410, 310}));
}

}  // namespace
