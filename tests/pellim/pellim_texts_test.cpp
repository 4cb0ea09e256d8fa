// Every text of the lab fits where it is shown, in Russian and in English; in English the lab
// shows no Russian word, and its log keeps the same bytes.

#include "pellim/lab/hints.h"
#include "shell/canvas.h"
#include "shell/core/cp1251.h"
#include "tests/pellim/pellim_fixture.h"
#include "tests/support/captions.h"
#include "tests/support/english_texts.h"
#include "tests/support/scoped_language.h"

#include <gtest/gtest.h>

namespace pellim_testing {
namespace {

// The languages the lab's texts must fit in.
class PellimTextsIn : public testing_support::InEachLanguage {};

INSTANTIATE_TEST_SUITE_P(Languages, PellimTextsIn, testing_support::EachLanguage());

TEST_P(PellimTextsIn, EveryCaptionFitsItsControl)
{
    testing_support::ExpectCaptionsFit(MainDialogResource());
}

TEST_P(PellimTextsIn, HintLinesStayInTheirPanel)
{
    // The panel runs from 378 to 605 px; its lines start at 385.
    shell::Canvas surface(shell::Size{800, 600});
    for (HintSet set : {HintSet::Prepare, HintSet::Wait, HintSet::Run, HintSet::Repeat, HintSet::SeriesEnd})
        for (std::string_view line : HintLines(set))
            EXPECT_LE(385 + surface.GetTextExtent(line).width, 604) << line;
}

// A series of two runs in the language given; the log's bytes.
std::string LogOfTwoRuns(const char* locale, std::set<std::string>* cyrillic = nullptr)
{
    testing_support::ScopedLanguage language(locale);
    std::optional<testing_support::EnglishTexts> english;
    if (cyrillic != nullptr)
        english.emplace();
    PellimLab lab;
    QWidget* window = testing_support::WidgetOf(lab.dlg);
    const auto read = [&] {
        lab.dlg.UpdateWindow();
        if (english)
            english->ReadAloud(window);
    };
    lab.lab.time.Advance(100ms);  // the series' start line is due
    read();
    lab.Prepare();
    read();
    for (int run = 0; run < 2; ++run) {
        lab.DoRun();
        read();
    }
    if (english) {
        EXPECT_GT(english->Count(), 30u);
        *cyrillic = english->Cyrillic();
    }
    return lab.LogBytes();
}

TEST(PellimTexts, InEnglishEveryTextIsEnglishAndTheLogStaysAsInRussian)
{
    std::set<std::string> cyrillic;
    const std::string english = LogOfTwoRuns("en_US.UTF-8", &cyrillic);
    EXPECT_EQ(cyrillic, std::set<std::string>{});
    EXPECT_NE(english.find(shell::EncodeWindowsText("Опыт начат")), std::string::npos);
    EXPECT_EQ(english, LogOfTwoRuns("ru_RU.UTF-8"));
}

}  // namespace
}  // namespace pellim_testing
