#include "shell/view.h"
#include "tests/support/lab_fixture.h"
#include "tests/support/widgets.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <functional>

using testing_support::WidgetOf;

namespace {

constexpr shell::Size kLayout{800, 620};

// A view laid out on 800 × 620 that draws a one-pixel line along the layout's top and bottom
// edges and a vertical line at x 100, and notes where the mouse was pressed.
class LayoutView final : public shell::View {
public:
    explicit LayoutView(shell::Services& services) : View(services, 0, kLayout) {}

    shell::Point pressed;
    std::function<void(shell::Canvas&)> alsoDraw = [](shell::Canvas&) {};
    shell::Size clientDuringPaint;

protected:
    void OnDraw(shell::Canvas& surface) override
    {
        clientDuringPaint = GetClientSize();
        surface.MoveTo(0, 0);
        surface.LineTo(kLayout.width, 0);
        surface.MoveTo(0, kLayout.height - 1);
        surface.LineTo(kLayout.width, kLayout.height - 1);
        surface.MoveTo(100, 0);
        surface.LineTo(100, kLayout.height);
        alsoDraw(surface);
    }
    void OnLButtonDown(shell::Point point) override { pressed = point; }
};

struct ViewTest : ::testing::TestWithParam<QSize> {
    ViewTest()
    {
        WidgetOf(view)->resize(GetParam());
        WidgetOf(view)->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(view)));
    }

    testing_support::TestServices lab;
    LayoutView view{lab.services};
};

TEST_P(ViewTest, TheLayoutFillsTheWindowKeepingItsProportions)
{
    const QSize window = GetParam();
    const double scale = std::min(window.width() / 800.0, window.height() / 620.0);
    const QImage screen = testing_support::ScreenOf(view);
    ASSERT_EQ(WidgetOf(view)->size(), window);
    const int left = static_cast<int>((window.width() - 800 * scale) / 2);
    const int top = static_cast<int>((window.height() - 620 * scale) / 2);
    EXPECT_EQ(view.clientDuringPaint, kLayout) << "the lab draws in its layout's pixels";
    EXPECT_EQ(screen.pixelColor(left + 400 * scale, top), QColor(0, 0, 0)) << "top edge of the layout";
    EXPECT_EQ(screen.pixelColor(left + 400 * scale, top + 620 * scale - 1), QColor(0, 0, 0)) << "bottom edge";
    const int line = left + static_cast<int>(100 * scale);
    EXPECT_EQ(screen.pixelColor(line, window.height() / 2), QColor(0, 0, 0));
    EXPECT_EQ(screen.pixelColor(line + static_cast<int>(std::ceil(scale)) + 1, window.height() / 2), QColor(255, 255, 255))
        << "a one-pixel line stays one layout pixel wide: drawn at the scale, not stretched";

    QTest::mouseClick(WidgetOf(view), Qt::LeftButton, Qt::NoModifier, QPoint(line, top + static_cast<int>(310 * scale)));
    EXPECT_EQ(view.pressed.x, 100) << "mouse points reach the lab in layout pixels";
    EXPECT_NEAR(view.pressed.y, 310, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, ViewTest, ::testing::Values(QSize(800, 620), QSize(1920, 1030), QSize(1280, 670), QSize(1600, 1240)));

TEST(SmallView, EveryLineStaysAndClicksMapBackBelowScaleOne)
{
    // A 700 × 500 window shows the layout at 0.806: each line still covers a whole screen
    // pixel, and a click on the line reaches the lab on it or beside it (no screen pixel
    // has its centre on layout pixel 100 at this scale).
    testing_support::TestServices lab;
    LayoutView view{lab.services};
    WidgetOf(view)->resize(700, 500);
    WidgetOf(view)->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(view)));
    const QImage screen = testing_support::ScreenOf(view);
    const double scale = 500.0 / 620;
    const int left = static_cast<int>((700 - 800 * scale) / 2);
    const auto black = [&](int x, int y) { return screen.pixelColor(x, y) == QColor(0, 0, 0); };
    EXPECT_TRUE(black(left + 400, 0)) << "top edge";
    EXPECT_TRUE(black(left + 400, 499)) << "bottom edge";
    int line = -1;
    for (int x = left + 79; x <= left + 83 && line < 0; ++x)
        if (black(x, 250))
            line = x;
    ASSERT_GE(line, 0) << "the line at 100";
    QTest::mouseClick(WidgetOf(view), Qt::LeftButton, Qt::NoModifier, QPoint(line, 250));
    EXPECT_NEAR(view.pressed.x, 100, 1);
}

struct ScaledView : ::testing::Test {
    ScaledView()
    {
        WidgetOf(view)->resize(800, 620);
        WidgetOf(view)->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(view)));
    }

    testing_support::TestServices lab;
    LayoutView view{lab.services};
};

TEST_F(ScaledView, SelectionsSurviveAResize)
{
    view.alsoDraw = [](shell::Canvas& surface) { surface.SelectBrush(shell::SolidBrush(shell::Rgb(255, 0, 0))); };
    testing_support::ScreenOf(view);
    view.alsoDraw = [](shell::Canvas& surface) { surface.PatBlt(0, 0, 50, 50); };
    WidgetOf(view)->resize(1600, 1240);
    EXPECT_EQ(testing_support::ScreenOf(view).pixelColor(80, 80), QColor(255, 0, 0)) << "the brush selected before";
}

TEST_F(ScaledView, DrawingOutsidePaintKeepsThePictureAroundIt)
{
    testing_support::ScreenOf(view);
    view.DrawOutsidePaint([](shell::Canvas& surface) {
        surface.SelectBrush(shell::SolidBrush(shell::Rgb(255, 0, 0)));
        surface.PatBlt(200, 200, 50, 50);
    });
    const QImage screen = testing_support::ScreenOf(view);
    EXPECT_EQ(screen.pixelColor(220, 220), QColor(255, 0, 0));
    EXPECT_EQ(screen.pixelColor(100, 300), QColor(0, 0, 0)) << "the line drawn in the paint stays";
}

TEST_F(ScaledView, APaintTellsWhatMayShowInThePartsItRepaints)
{
    testing_support::ScreenOf(view);
    const shell::Rect areas[] = {{100, 100, 120, 120}, {300, 300, 320, 320}, {600, 100, 610, 110}};
    bool shown[3] = {false, false, false};
    view.alsoDraw = [&](shell::Canvas& surface) {
        for (int area = 0; area < 3; ++area)
            shown[area] = shown[area] || surface.MayShow(areas[area]);
    };
    view.InvalidateRect(shell::Rect{110, 110, 130, 130});
    view.InvalidateRect(shell::Rect{600, 100, 605, 105});
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown[0]) << "it meets a repainted part";
    EXPECT_FALSE(shown[1]) << "between the repainted parts";
    EXPECT_TRUE(shown[2]);
}

TEST(ScaledCanvas, LinesAreSharpAtRatioTwo)
{
    // A 1-pixel line of a layout at twice its size covers exactly two device pixels.
    shell::Canvas surface(kLayout, 2.0);
    surface.MoveTo(100, 0);
    surface.LineTo(100, 620);
    const QImage pixels = testing_support::PixelsOf(surface);
    EXPECT_EQ(pixels.pixelColor(199, 300), QColor(255, 255, 255));
    EXPECT_EQ(pixels.pixelColor(200, 300), QColor(0, 0, 0));
    EXPECT_EQ(pixels.pixelColor(201, 300), QColor(0, 0, 0));
    EXPECT_EQ(pixels.pixelColor(202, 300), QColor(255, 255, 255));
}

TEST(ScaledCanvas, ThinLinesKeepOneDevicePixelBelowRatioOne)
{
    // Wherever a 1-pixel line falls on a surface drawn smaller than its layout, it covers a
    // whole row or column of device pixels: a table's lines never vanish.
    for (const double ratio : {0.5, 0.7, 0.806, 0.9}) {
        shell::Canvas surface(kLayout, ratio);
        for (int at = 10; at < 40; at += 3) {
            surface.MoveTo(0, at);
            surface.LineTo(kLayout.width, at);
            surface.MoveTo(at + 100, 0);
            surface.LineTo(at + 100, kLayout.height);
        }
        surface.Rectangle(300, 300, 400, 400);
        const QImage pixels = testing_support::PixelsOf(surface);
        const auto blackRowNear = [&](int at, const std::function<QColor(int)>& sample) {
            for (int device = static_cast<int>(at * ratio) - 1; device <= static_cast<int>((at + 1) * ratio) + 1; ++device)
                if (sample(device) == QColor(0, 0, 0))
                    return true;
            return false;
        };
        const int middleX = static_cast<int>(250 * ratio), middleY = static_cast<int>(500 * ratio);
        for (int at = 10; at < 40; at += 3) {
            EXPECT_TRUE(blackRowNear(at, [&](int y) { return pixels.pixelColor(middleX, y); })) << ratio << " row " << at;
            EXPECT_TRUE(blackRowNear(at + 100, [&](int x) { return pixels.pixelColor(x, middleY); })) << ratio << " column " << at;
        }
        EXPECT_TRUE(blackRowNear(300, [&](int y) { return pixels.pixelColor(static_cast<int>(350 * ratio), y); }))
            << ratio << " the rectangle's top edge";
    }
}

}  // namespace

// A view stands in its frame below the menu bar: what it draws in place, slanting lines too,
// lies where it belongs in the window, whatever offset the window's painter adds.
TEST(ViewInAFrame, ASlantingLineLiesWhereTheViewDrawsIt)
{
    testing_support::TestServices lab;
    LayoutView view{lab.services};
    view.alsoDraw = [](shell::Canvas& surface) {
        surface.SelectPen({shell::PenStyle::Solid, 3, shell::Rgb(0, 0, 0)});
        surface.MoveTo(200, 100);
        surface.LineTo(400, 500);
    };
    QWidget frame;
    frame.resize(800, 660);
    WidgetOf(view)->setParent(&frame);
    WidgetOf(view)->setGeometry(0, 40, 800, 620);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    const QImage window = frame.grab().toImage();
    EXPECT_LT(qGray(window.pixel(300, 40 + 300)), 100) << "on the line";
    EXPECT_GT(qGray(window.pixel(280, 40 + 300)), 200) << "where the line would lie moved by the offset";
}
