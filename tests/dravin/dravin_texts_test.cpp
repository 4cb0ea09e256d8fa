// Every text of the lab fits where it is shown: captions in their controls, hint lines in
// their panel, the stopwatch lines beside the constants' group.

#include "dravin/lab/hints.h"
#include "dravin/resources/dravin_resources.h"
#include "shell/canvas.h"
#include "shell/format.h"
#include "shell/qt/typeface.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

// Room a control leaves its caption: the frame and margins of buttons, the box of a check.
int CaptionRoom(const shell::ControlSpec& control)
{
    const shell::Rect place = shell::MapDialogRect({control.x, control.y, control.x + control.cx, control.y + control.cy});
    switch (control.kind) {
    case shell::ControlKind::PushButton:
    case shell::ControlKind::DefPushButton:
        return place.Width() - 6;
    case shell::ControlKind::GroupBox:
        return place.Width() - 16;
    default:
        return place.Width();
    }
}

TEST(DravinTexts, EveryCaptionFitsItsControl)
{
    const QFontMetrics metrics(shell::DialogFont());
    for (const auto* dialog : {&dravin::MainDialogResource(), &dravin::StudentDialogResource().dialog})
        for (const shell::ControlSpec& control : dialog->controls)
            EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(control.text)), CaptionRoom(control)) << control.text;
}

TEST(DravinTexts, HintsAndStopwatchesFitTheirPlaces)
{
    shell::Canvas surface(shell::Size{800, 579});
    for (int stage : {-2, -1, 0, 1, 3, 4, 10})
        for (std::string_view line : dravin::HintLines(stage))
            EXPECT_LE(400 + surface.GetTextExtent(line).width, 789) << line;
    // The constants' group box begins at 530 px.
    const std::string longest = shell::Printf("Время 20 колебаний %d мин. %d сек.", 59, 59);
    EXPECT_LE(300 + surface.GetTextExtent(longest).width, 529);
    EXPECT_LE(536 + surface.GetTextExtent("Калькулятор").width, 640);
    EXPECT_LE(surface.GetTextExtent("Калькулятор").height, 20) << "hint lines are 20 pixels apart";
}

}  // namespace
