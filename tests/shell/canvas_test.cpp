#include "shell/canvas.h"
#include "shell/qt/canvas_impl.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using shell::Canvas;
using shell::Color;
using shell::Rgb;

constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kBlack = Rgb(0, 0, 0);
constexpr Color kRed = Rgb(255, 0, 0);

// Every rule holds in client pixels whatever the device pixel ratio.
class CanvasRules : public ::testing::TestWithParam<double> {
protected:
    Canvas canvas{shell::Size{40, 30}, GetParam()};
};

TEST_P(CanvasRules, RectangleLeavesOutItsRightAndBottomEdges)
{
    canvas.SelectBrush(shell::SolidBrush(kRed));
    canvas.Rectangle(5, 5, 15, 12);
    EXPECT_EQ(canvas.GetPixel(5, 5), kBlack) << "outline on the left and top edges";
    EXPECT_EQ(canvas.GetPixel(14, 11), kBlack) << "outline on the last pixels inside";
    EXPECT_EQ(canvas.GetPixel(6, 6), kRed);
    EXPECT_EQ(canvas.GetPixel(13, 10), kRed);
    EXPECT_EQ(canvas.GetPixel(15, 8), kWhite);
    EXPECT_EQ(canvas.GetPixel(10, 12), kWhite);
}

TEST_P(CanvasRules, NullPenFillsOnePixelShort)
{
    canvas.SelectPen(shell::stock::kNullPen);
    canvas.SelectBrush(shell::SolidBrush(kRed));
    canvas.Rectangle(5, 5, 15, 12);
    EXPECT_EQ(canvas.GetPixel(5, 5), kRed);
    EXPECT_EQ(canvas.GetPixel(13, 10), kRed);
    EXPECT_EQ(canvas.GetPixel(14, 8), kWhite);
    EXPECT_EQ(canvas.GetPixel(8, 11), kWhite);
}

TEST_P(CanvasRules, LinesStopBeforeTheirEndPixel)
{
    canvas.MoveTo(2, 3);
    canvas.LineTo(10, 3);
    canvas.LineTo(10, 9);
    canvas.LineTo(4, 9);
    EXPECT_EQ(canvas.GetPixel(2, 3), kBlack);
    EXPECT_EQ(canvas.GetPixel(9, 3), kBlack);
    EXPECT_EQ(canvas.GetPixel(10, 3), kBlack) << "start pixel of the second line";
    EXPECT_EQ(canvas.GetPixel(10, 8), kBlack);
    EXPECT_EQ(canvas.GetPixel(5, 9), kBlack) << "a line drawn leftwards";
    EXPECT_EQ(canvas.GetPixel(4, 9), kWhite) << "the last end pixel is left out";
    EXPECT_EQ(canvas.GetPixel(11, 3), kWhite);
}

TEST_P(CanvasRules, EllipseFillsItsBoxButNotTheCorners)
{
    canvas.SelectBrush(shell::SolidBrush(kRed));
    canvas.Ellipse(0, 0, 21, 21);
    EXPECT_EQ(canvas.GetPixel(10, 10), kRed);
    EXPECT_LT(canvas.GetPixel(0, 10).r, 128) << "the outline, smoothed, on the box's left edge";
    EXPECT_EQ(canvas.GetPixel(1, 1), kWhite);
    EXPECT_EQ(canvas.GetPixel(21, 10), kWhite);
}

TEST_P(CanvasRules, TextHasAnOpaqueOrTransparentBackground)
{
    canvas.SetBkColor(kRed);
    canvas.TextOut(2, 2, "Ж");
    EXPECT_EQ(canvas.GetPixel(2, 2), kRed) << "the cell's top-left corner is background";
    const shell::Size cell = canvas.GetTextExtent("Ж");
    EXPECT_GT(cell.width, 4);
    EXPECT_GT(cell.height, 8);

    canvas.SetBkMode(shell::BkMode::Transparent);
    canvas.TextOut(20, 2, "Ж");
    EXPECT_EQ(canvas.GetPixel(20, 2), kWhite);
}

TEST_P(CanvasRules, SelectedFontSetsTheCharacterCell)
{
    const shell::Size standard = canvas.GetTextExtent("Абсолютно упругий удар");
    canvas.SelectFont({.height = 30, .width = 12, .weight = 700, .face = "Arial Cyr"});
    const shell::Size title = canvas.GetTextExtent("Абсолютно упругий удар");
    EXPECT_NEAR(title.height, 30, 3);
    EXPECT_NEAR(title.width / 22.0, 12, 2.5) << "average character width";
    canvas.SelectFont({});
    EXPECT_EQ(canvas.GetTextExtent("Абсолютно упругий удар"), standard) << "back to the surface's own font";
}

TEST_P(CanvasRules, FloodFillStopsAtTheBorderColour)
{
    canvas.SelectBrush(shell::stock::kHollowBrush);
    canvas.Rectangle(5, 5, 20, 20);
    canvas.SelectBrush(shell::SolidBrush(kRed));
    EXPECT_TRUE(canvas.FloodFill(10, 10, kBlack));
    EXPECT_EQ(canvas.GetPixel(6, 6), kRed);
    EXPECT_EQ(canvas.GetPixel(18, 18), kRed);
    EXPECT_EQ(canvas.GetPixel(5, 5), kBlack);
    EXPECT_EQ(canvas.GetPixel(25, 25), kWhite);
    EXPECT_FALSE(canvas.FloodFill(5, 5, kBlack)) << "a fill that starts on the border";
}

TEST_P(CanvasRules, FloodFillDoesNotRunOutThroughSmoothedSlantedLines)
{
    // Triangles of thin slanted lines on the dialog face, as hint pointers are drawn.
    constexpr Color kFace = Rgb(192, 192, 192);
    Canvas surface{shell::Size{120, 40}, GetParam()};
    surface.SelectBrush(shell::SolidBrush(kFace));
    surface.PatBlt(0, 0, 120, 40);
    const auto triangle = [&](int x, int tip) {
        surface.MoveTo(x, 5);
        surface.LineTo(tip, 15);
        surface.LineTo(x, 25);
        surface.LineTo(x, 5);
    };
    triangle(10, 30);
    triangle(95, 75);
    surface.SelectBrush(shell::stock::kBlackBrush);
    EXPECT_TRUE(surface.FloodFill(11, 10, kBlack));
    EXPECT_TRUE(surface.FloodFill(89, 10, kBlack));
    for (const auto& [x, y] : {std::pair{14, 15}, {11, 8}, {11, 22}, {85, 15}, {93, 8}})
        EXPECT_EQ(surface.GetPixel(x, y), kBlack) << x << "," << y << " inside";
    for (const auto& [x, y] : {std::pair{50, 15}, {5, 15}, {60, 30}, {2, 2}, {110, 38}})
        EXPECT_EQ(surface.GetPixel(x, y), kFace) << x << "," << y << " outside";
}

TEST_P(CanvasRules, HatchedBrushDrawsLinesOverTheBackground)
{
    canvas.SelectPen(shell::stock::kNullPen);
    canvas.SetBkColor(kWhite);
    canvas.SelectBrush(shell::HatchBrush(Rgb(0, 0, 100)));
    canvas.PatBlt(0, 0, 40, 30);
    int hatched = 0;
    for (int x = 0; x < 16; ++x)
        hatched += canvas.GetPixel(x, 8) == Rgb(0, 0, 100);
    EXPECT_GE(hatched, 1);
    EXPECT_LE(hatched, 8);
}

TEST_P(CanvasRules, BlitsCopyAndStretch)
{
    Canvas source(shell::Size{4, 4}, GetParam());
    source.SelectBrush(shell::SolidBrush(kRed));
    source.PatBlt(0, 0, 2, 4);
    canvas.BitBlt(10, 10, 4, 4, source, 0, 0);
    EXPECT_EQ(canvas.GetPixel(10, 10), kRed);
    EXPECT_EQ(canvas.GetPixel(12, 10), kWhite);
    canvas.StretchBlt(20, 0, 8, 8, source, 0, 0, 4, 4);
    EXPECT_EQ(canvas.GetPixel(21, 5), kRed);
    EXPECT_EQ(canvas.GetPixel(26, 5), kWhite);
    canvas.PatBlt(0, 0, 40, 30, shell::PatternOp::Blackness);
    EXPECT_EQ(canvas.GetPixel(39, 29), kBlack);
}

TEST_P(CanvasRules, CoordinatesFarOffTheScreenDrawNothingAmiss)
{
    constexpr int kLow = std::numeric_limits<int>::min(), kHigh = std::numeric_limits<int>::max();
    canvas.Rectangle(kLow, kLow, kHigh, kHigh);
    canvas.Ellipse(kHigh, kHigh, kLow, kLow);
    canvas.MoveTo(kLow, 5);
    canvas.LineTo(kHigh, 5);
    canvas.LineTo(kHigh, kLow);
    canvas.TextOut(kHigh, kLow, "x");
    canvas.PatBlt(kLow, kLow, kHigh, kHigh);
    canvas.FloodFill(kLow, kHigh, kBlack);
    EXPECT_EQ(canvas.GetPixel(kHigh, kLow), Color{});
    EXPECT_EQ(canvas.GetPixel(20, 5), kBlack) << "the line across the surface is there";
}

INSTANTIATE_TEST_SUITE_P(PixelRatios, CanvasRules, ::testing::Values(1.0, 2.0));

TEST(CanvasSharpness, HighDensitySurfaceKeepsItsClientSize)
{
    Canvas canvas(shell::Size{800, 579}, 2.0);
    EXPECT_EQ(canvas.GetSize(), (shell::Size{800, 579}));
    canvas.MoveTo(0, 10);
    canvas.LineTo(100, 10);
    EXPECT_EQ(canvas.GetPixel(50, 10), kBlack);
    EXPECT_EQ(canvas.GetPixel(50, 11), kWhite) << "a 1-pixel line stays one client pixel thick";
}

// A paint that repaints part of a surface, one rectangle at a time, must leave the pixels a
// whole repaint draws: every smoothed line that crosses a rectangle's edge or ends near one,
// and every smoothed ellipse, on rectangles whose edges fall between device pixels too.
TEST(CanvasRepaints, ShapesDrawnInPiecesAreTheShapesDrawnWhole)
{
    struct Line {
        shell::Point from, to;
        int width;
    };
    const Line lines[] = {{{13, 2}, {61, 117}, 1}, {{70, 3}, {31, 110}, 2}, {{5, 40}, {118, 71}, 3},
                          {{90, 8}, {20, 96}, 4},  {{64, 64}, {123, 33}, 1}, {{64, 64}, {3, 122}, 1}};
    const auto draw = [](Canvas& surface, const Line& line) {
        surface.SelectPen({shell::PenStyle::Solid, 4, kBlack});
        surface.SelectBrush(shell::SolidBrush(Rgb(150, 150, 150)));
        surface.Ellipse(line.to.x - 20, line.to.y - 20, line.to.x + 13, line.to.y + 13);
        surface.SelectPen({shell::PenStyle::Solid, line.width, kBlack});
        surface.MoveTo(line.from.x, line.from.y);
        surface.LineTo(line.to.x, line.to.y);
    };
    for (const double ratio : {1.0, 1.25, 1.5, 1.7, 2.0})
        for (const Line& line : lines)
            for (const int firstRow : {0, 1}) {
                Canvas whole(shell::Size{128, 128}, ratio);
                draw(whole, line);
                Canvas pieces(shell::Size{128, 128}, ratio);
                std::vector<QRect> parts;
                if (firstRow > 0)
                    parts.emplace_back(0, 0, 128, firstRow);
                for (int top = firstRow; top < 128; top += 2)
                    for (int left = 0; left < 128; left += 23)
                        parts.emplace_back(left, top, 23, 2);
                for (const QRect& part : parts) {
                    pieces.Internal().ClipTo(QRegion(part));
                    draw(pieces, line);
                }
                pieces.Internal().Unclip();
                EXPECT_TRUE(pieces.Internal().Pixels() == whole.Internal().Pixels())
                    << "ratio " << ratio << ", width " << line.width << ", to " << line.to.x << "," << line.to.y
                    << ", rows from " << firstRow;
            }
}

}  // namespace

// A smoothed ellipse is kept as a picture and copied after: at any ratio, and at every
// placement of its box between device pixels, the copy is the ellipse drawn afresh there.
TEST(CanvasRepaints, EllipsesCopiedFromKeptPicturesAreTheEllipsesDrawnAfresh)
{
    const auto draw = [](Canvas& surface, int x, int y, int size) {
        surface.PatBlt(0, 0, 64, 64, shell::PatternOp::Whiteness);
        surface.SelectPen({shell::PenStyle::Solid, 2, Rgb(1, 1, 1)});
        surface.SelectBrush(shell::SolidBrush(Rgb(150, 150, 150)));
        surface.Ellipse(x, y, x + size, y + size);
    };
    for (const double ratio : {1.0, 1.25, 1.5, 1.7, 2.0}) {
        Canvas kept(shell::Size{64, 64}, ratio);
        for (const int size : {16, 22})
            for (int x = 3; x < 15; ++x)
                for (const int y : {4, 5, 7}) {
                    draw(kept, x, y, size);
                    Canvas afresh(shell::Size{64, 64}, ratio);
                    draw(afresh, x, y, size);
                    EXPECT_TRUE(kept.Internal().Pixels() == afresh.Internal().Pixels())
                        << "ratio " << ratio << ", size " << size << ", at " << x << "," << y;
                }
    }
}
