// Every text of the lab fits where it is shown: captions in their controls, hint lines in
// their panel, the stopwatch lines beside the constants' group.

#include "dravin/lab/hints.h"
#include "dravin/resources/dravin_resources.h"
#include "shell/canvas.h"
#include "shell/core/format.h"
#include "shell/qt/typeface.h"
#include "tests/support/captions.h"

#include <gtest/gtest.h>

namespace dravin_testing {
namespace {

TEST(DravinTexts, EveryCaptionFitsItsControl)
{
    testing_support::ExpectCaptionsFit(dravin::MainDialogResource());
    testing_support::ExpectCaptionsFit(dravin::StudentDialogResource().dialog);
}

TEST(DravinTexts, HintsAndStopwatchesFitTheirPlaces)
{
    shell::Canvas surface(shell::Size{800, 579});
    using dravin::Stage;
    for (Stage stage : {Stage::WaitingForConstants, Stage::WaitingForLoad, Stage::WaitingForNextRun, Stage::RaisingLoad,
                        Stage::ReadyToStart, Stage::FixingTimes, Stage::Calculating})
        for (std::string_view line : dravin::HintLines(stage))
            EXPECT_LE(400 + surface.GetTextExtent(line).width, 789) << line;
    // The constants' group box begins at 530 px.
    const std::string longest = shell::Printf("Время 20 колебаний %d мин. %d сек.", 59, 59);
    EXPECT_LE(300 + surface.GetTextExtent(longest).width, 529);
    EXPECT_LE(536 + surface.GetTextExtent("Калькулятор").width, 640);
    EXPECT_LE(surface.GetTextExtent("Калькулятор").height, 20) << "hint lines are 20 pixels apart";
}

}  // namespace
}  // namespace dravin_testing
