// A view scaled to its window at the scale the environment sets (QT_SCALE_FACTOR): every
// device pixel of the window, its margins and its last row and column too, is painted by
// each paint, and a repaint of a part leaves the window as a whole repaint would.

#include "shell/view.h"
#include "tests/support/lab_fixture.h"
#include "tests/support/widgets.h"

#include <QCoreApplication>
#include <QBackingStore>
#include <QPalette>
#include <gtest/gtest.h>

#include <string>

using testing_support::WidgetOf;

namespace {

// An odd layout, so that no scale puts its edges on whole device pixels.
constexpr shell::Size kLayout{797, 611};
constexpr int kBlock = 40;

// A view filled in grey with a frame along its edges and a block that moves between the
// right and the bottom edge; nothing of it is black.
class EdgeView final : public shell::View {
public:
    explicit EdgeView(shell::Services& services) : View(services, 0, kLayout) {}

    // Moves the block to the next corner and repaints where it was and where it is.
    void MoveBlock()
    {
        const shell::Rect before = Block();
        corner = (corner + 1) % 3;
        InvalidateRect(before);
        InvalidateRect(Block());
    }

    shell::Rect Block() const
    {
        const int left = corner == 1 ? 300 : kLayout.width - kBlock;
        const int top = corner == 2 ? 200 : kLayout.height - kBlock;
        return {left, top, left + kBlock, top + kBlock};
    }

protected:
    void OnDraw(shell::Canvas& surface) override
    {
        surface.SelectPen(shell::Pen(shell::PenStyle::Solid, 1, shell::Rgb(0, 0, 200)));
        surface.SelectBrush(shell::SolidBrush(shell::Rgb(200, 200, 200)));
        surface.Rectangle(0, 0, kLayout.width, kLayout.height);
        surface.SelectBrush(shell::SolidBrush(shell::Rgb(220, 30, 30)));
        const shell::Rect block = Block();
        surface.Rectangle(block.left, block.top, block.right, block.bottom);
    }

private:
    int corner = 0;
};

// What the window's backing store holds, in device pixels: what the screen shows.
QImage OnScreen(QWidget* window)
{
    QPaintDevice* pixels = window->backingStore()->paintDevice();
    EXPECT_EQ(pixels->devType(), QInternal::Image);
    return static_cast<QImage*>(pixels)->convertToFormat(QImage::Format_RGB32);
}

// Where two pictures differ, as "x,y" of the first few pixels: empty when they are the same.
std::string Differences(const QImage& shown, const QImage& whole)
{
    if (shown.size() != whole.size())
        return "sizes differ";
    std::string text;
    int count = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != whole.pixel(x, y) && count++ < 8)
                text += std::to_string(x) + "," + std::to_string(y) + " ";
    return count == 0 ? "" : std::to_string(count) + " px: " + text;
}

int BlackPixels(const QImage& shown)
{
    int count = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            count += qGray(shown.pixel(x, y)) == 0 ? 1 : 0;
    return count;
}

// The view under a strip as high as a menu bar, in a window of its own.
struct Framed {
    explicit Framed(QSize size)
    {
        frame.setAutoFillBackground(true);
        frame.setPalette(QPalette(QColor(10, 200, 10)));
        frame.resize(size);
        WidgetOf(view)->setParent(&frame);
        WidgetOf(view)->setGeometry(0, kMenuHeight, size.width(), size.height() - kMenuHeight);
        frame.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
        QCoreApplication::processEvents();
    }

    static constexpr int kMenuHeight = 21;
    QWidget frame;
    testing_support::TestServices lab;
    EdgeView view{lab.services};
};

TEST(ScaledEdges, EveryPixelIsPaintedAndAPartRepaintsAsTheWhole)
{
    for (const bool onSurface : {false, true})
        for (const QSize size : {QSize(800, 632), QSize(851, 680), QSize(703, 517), QSize(640, 600), QSize(600, 480), QSize(900, 700)}) {
            SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()) + " at " +
                         std::to_string(qApp->devicePixelRatio()) + (onSurface ? ", on a surface" : ", in place"));
            Framed framed(size);
            if (onSurface)
                framed.view.DrawOutsidePaint([](shell::Canvas&) {});
            QCoreApplication::processEvents();
            EXPECT_EQ(BlackPixels(OnScreen(&framed.frame)), 0) << "painted at start-up";
            for (int step = 0; step < 3; ++step) {
                framed.view.MoveBlock();
                QCoreApplication::processEvents();
                const QImage shown = OnScreen(&framed.frame);
                framed.frame.repaint();
                EXPECT_EQ(Differences(shown, OnScreen(&framed.frame)), "") << "step " << step;
            }
            EXPECT_EQ(BlackPixels(OnScreen(&framed.frame)), 0) << "painted after the steps";
        }
}

}  // namespace
