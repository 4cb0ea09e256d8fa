#include "shell/canvas.h"
#include "shell/core/step_changes.h"
#include "shell/qt/canvas_impl.h"
#include "shell/shapes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using shell::Shape;

constexpr shell::Pen kThickPen{shell::PenStyle::Solid, 4, shell::Rgb(0, 0, 0)};
constexpr shell::Pen kThinPen{shell::PenStyle::Solid, 1, shell::Rgb(0, 0, 0)};
const shell::Brush kGray = shell::SolidBrush(shell::Rgb(150, 150, 150));

long long AreaOf(const std::vector<shell::Rect>& parts)
{
    long long area = 0;
    for (const shell::Rect& part : parts)
        area += static_cast<long long>(part.Width()) * part.Height();
    return area;
}

// A column 20 pixels wide and 40 high: a dark cap of 4 rows on a plain body.
shell::Canvas Column()
{
    shell::Canvas column(shell::Size{20, 40});
    column.SelectBrush(shell::SolidBrush(shell::Rgb(0, 0, 200)));
    column.PatBlt(0, 0, 20, 40);
    column.SelectBrush(shell::SolidBrush(shell::Rgb(0, 0, 40)));
    column.PatBlt(0, 0, 20, 4);
    return column;
}

TEST(Shapes, WhatIsRecordedCoversEveryPixelThatChangesAtEveryRatioAndLittleMore)
{
    const shell::Canvas column = Column();
    const std::vector<shell::RowBand> columnBands{{0, 4}, {40, 40}};
    const shell::TextLook look{.mode = shell::BkMode::Transparent};
    struct Case {
        const char* what;
        std::vector<Shape> before, after;
        long long mostRecorded;  // client pixels
    };
    const Case cases[] = {
        {"nothing changes", {shell::EllipseShape{{20, 20, 60, 60}, kThickPen, kGray}},
         {shell::EllipseShape{{20, 20, 60, 60}, kThickPen, kGray}}, 0},
        {"a ring with a thick pen moves",
         {shell::EllipseShape{{20, 20, 60, 60}, kThickPen, kGray}},
         {shell::EllipseShape{{23, 21, 63, 61}, kThickPen, kGray}}, 2 * 50 * 50},
        {"a framed box moves", {shell::RectangleShape{{10, 70, 50, 90}, kThickPen, kGray}},
         {shell::RectangleShape{{12, 72, 52, 92}, kThickPen, kGray}}, 2 * 50 * 30},
        {"a slanting thread swings", {shell::LineShape{{70, 5}, {80, 115}, {shell::PenStyle::Solid, 3, {}}}},
         {shell::LineShape{{70, 5}, {86, 114}, {shell::PenStyle::Solid, 3, {}}}}, 2 * 120 * 24},
        {"an upright thread lengthens", {shell::LineShape{{100, 10}, {100, 60}, kThickPen}},
         {shell::LineShape{{100, 10}, {100, 66}, kThickPen}}, 12 * 16},
        {"a reading changes its last letter",
         {shell::TextShape{{10, 100}, "Нажмите \"Подготовить\"", look}},
         {shell::TextShape{{10, 100}, "Нажмите \"Старт\"", look}}, 2 * 90 * 24},
        {"a hidden shape is shown, keeping the shapes after it in place",
         {shell::NoShape{}, shell::EllipseShape{{20, 20, 60, 60}, kThinPen, kGray}},
         {shell::EllipseShape{{70, 70, 80, 80}, kThinPen, kGray}, shell::EllipseShape{{20, 20, 60, 60}, kThinPen, kGray}},
         14 * 14},
        {"a column slides up", {shell::PictureShape{&column, {110, 70}, columnBands}},
         {shell::PictureShape{&column, {110, 64}, columnBands}}, 2 * 22 * 14},
        {"a picture moves aside", {shell::PictureShape{&column, {110, 70}}},
         {shell::PictureShape{&column, {113, 70}}}, 2 * 22 * 42},
    };
    shell::Canvas measure(shell::Size{1, 1});
    for (const Case& c : cases) {
        shell::StepChanges changes;
        shell::RecordShapeChanges(c.before, c.after, measure, changes);
        EXPECT_LE(AreaOf(changes.Parts()), c.mostRecorded) << c.what;
        for (const double ratio : {1.0, 1.5, 2.0}) {
            shell::Canvas was(shell::Size{140, 130}, ratio), is(shell::Size{140, 130}, ratio);
            shell::DrawShapes(was, c.before);
            shell::DrawShapes(is, c.after);
            const QImage& before = was.Internal().Pixels();
            const QImage& after = is.Internal().Pixels();
            int uncovered = 0;
            for (int y = 0; y < after.height(); ++y)
                for (int x = 0; x < after.width(); ++x) {
                    if (before.pixel(x, y) == after.pixel(x, y))
                        continue;
                    // A device pixel is repainted with the client pixel its centre lies in.
                    const shell::Point client{static_cast<int>((x + 0.5) / ratio), static_cast<int>((y + 0.5) / ratio)};
                    bool covered = false;
                    for (const shell::Rect& part : changes.Parts())
                        covered = covered || shell::PtInRect(part, client);
                    uncovered += covered ? 0 : 1;
                }
            EXPECT_EQ(uncovered, 0) << c.what << " at ratio " << ratio;
        }
    }
}

TEST(Shapes, DrawingLeavesTheSurfacesSelectionsAsTheyWere)
{
    shell::Canvas surface(shell::Size{40, 40});
    surface.SelectPen(kThickPen);
    surface.SetBkMode(shell::BkMode::Transparent);
    const std::vector<Shape> shapes{shell::LineShape{{0, 0}, {30, 30}, kThinPen},
                                    shell::TextShape{{0, 0}, "м", {.font = {20}}}};
    shell::DrawShapes(surface, shapes);
    EXPECT_EQ(surface.SelectPen(kThinPen), kThickPen);
    EXPECT_EQ(surface.SetBkMode(shell::BkMode::Opaque), shell::BkMode::Transparent);
}

}  // namespace
