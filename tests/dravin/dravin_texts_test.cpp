// Every text of the lab fits where it is shown: captions in their controls, hint lines in
// their panel, the stopwatch lines beside the constants' group.

#include "dravin/lab/hints.h"
#include "dravin/resources/dravin_resources.h"
#include "shell/canvas.h"
#include "shell/core/format.h"
#include "shell/lab_text.h"
#include "shell/qt/typeface.h"
#include "tests/dravin/dravin_fixture.h"
#include "tests/support/captions.h"
#include "tests/support/english_texts.h"
#include "tests/support/scoped_language.h"

#include <gtest/gtest.h>

namespace dravin_testing {
namespace {

// The languages the lab's texts must fit in.
class DravinTextsIn : public testing_support::InEachLanguage {};

INSTANTIATE_TEST_SUITE_P(Languages, DravinTextsIn, testing_support::EachLanguage());

TEST_P(DravinTextsIn, EveryCaptionFitsItsControl)
{
    testing_support::ExpectCaptionsFit(dravin::MainDialogResource());
    testing_support::ExpectCaptionsFit(dravin::StudentDialogResource().dialog);
}

TEST_P(DravinTextsIn, HintsAndStopwatchesFitTheirPlaces)
{
    shell::Canvas surface(shell::Size{800, 579});
    using dravin::Stage;
    for (Stage stage : {Stage::WaitingForConstants, Stage::WaitingForLoad, Stage::WaitingForNextRun, Stage::RaisingLoad,
                        Stage::ReadyToStart, Stage::FixingTimes, Stage::Calculating})
        for (std::string_view line : dravin::HintLines(stage))
            EXPECT_LE(400 + surface.GetTextExtent(line).width, 789) << line;
    // The constants' group box begins at 530 px.
    const std::string format = shell::LabText("%d мин. %d сек.");
    const std::string longest = shell::LabText("Время 20 колебаний ") + shell::Printf(format.c_str(), 59, 59);
    EXPECT_LE(300 + surface.GetTextExtent(longest).width, 529);
    EXPECT_LE(536 + surface.GetTextExtent("Калькулятор").width, 640);
    EXPECT_LE(surface.GetTextExtent("Калькулятор").height, 20) << "hint lines are 20 pixels apart";
}

// Started in English, the lab shows and tells screen readers no Russian word, from the
// constants to the fifth run and starting over.
TEST(DravinTexts, InEnglishEveryTextIsEnglish)
{
    testing_support::EnglishTexts english;
    DravinLab lab;
    QWidget* window = testing_support::WidgetOf(lab.dlg);
    english.ReadAloud(window);
    lab.Type(IDC_MASS, "0,5");
    lab.Click(IDC_UPDATE);
    english.ReadAloud(window);
    for (int run = 1; run <= 5; ++run) {
        lab.lab.random.Push({0, 0, 0, 0, 0});
        lab.DragLoadUp(95);
        english.ReadAloud(window);
        lab.Click(IDC_START);
        lab.Frames(250);
        english.ReadAloud(window);
        lab.Click(IDC_FIX_TIME);
        lab.Frames(200);
        lab.Click(IDC_FIX_TIME);
        lab.Frames(5);
    }
    english.ReadAloud(window);
    EXPECT_GT(english.Count(), 40u);
    EXPECT_EQ(english.Cyrillic(), std::set<std::string>{});
}

}  // namespace
}  // namespace dravin_testing
