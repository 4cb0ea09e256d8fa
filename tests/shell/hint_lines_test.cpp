#include "shell/canvas.h"
#include "shell/core/step_changes.h"
#include "shell/hint_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

using shell::HintLine;
using shell::Point;

TEST(HintLines, AColumnPutsEachLineItsSpacingBelowTheOneBeforeAndKeepsThePlaceOfAnEmptyOne)
{
    const std::array<std::string_view, 3> texts{"Нажмите", "", "кнопку"};
    const std::vector<HintLine> lines = shell::HintColumn({385, 455}, 20, texts);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].at, (Point{385, 455}));
    EXPECT_EQ(lines[1].at, (Point{385, 475}));
    EXPECT_EQ(lines[2].at, (Point{385, 495}));
    EXPECT_EQ(lines[2].text, "кнопку");
}

TEST(HintLines, AHintThatStaysRecordsNothingAndOneThatChangesRecordsItsOldAndNewLines)
{
    const shell::Canvas measure{shell::Size{1, 1}};
    const HintLine before[] = {{{280, 30}, "Нажмите на эту кнопку"}};
    const HintLine same[] = {{{280, 30}, "Нажмите на эту кнопку"}};
    const HintLine moved[] = {{{280, 45}, "Нажмите на эту кнопку"}};

    shell::StepChanges unchanged;
    shell::RecordHintLines(before, same, measure, unchanged);
    EXPECT_TRUE(unchanged.Empty());

    shell::StepChanges changed;
    shell::RecordHintLines(before, moved, measure, changed);
    ASSERT_FALSE(changed.Empty());
    int top = 1000, bottom = 0;
    for (const shell::Rect& part : changed.Parts())
        top = std::min(top, part.top), bottom = std::max(bottom, part.bottom);
    EXPECT_LE(top, 30) << "the old line is taken away";
    EXPECT_GT(bottom, 45) << "the new line is drawn";

    shell::StepChanges gone;
    shell::RecordHintLines(before, {}, measure, gone);
    EXPECT_FALSE(gone.Empty()) << "a hint that goes takes its lines with it";
}

}  // namespace
