// In English the lab's texts fit where the Russian ones do, and no Russian word is shown or
// told to screen readers.

#include "shell/canvas.h"
#include "tests/support/english_texts.h"
#include "tests/support/scoped_language.h"
#include "tests/varnok/varnok_fixture.h"
#include "varnok/lab/hints.h"
#include "varnok/lab/questions_dialog.h"
#include "varnok/resources/varnok_resources.h"

#include <gtest/gtest.h>

namespace varnok_testing {
namespace {

TEST(VarnokEnglish, HintsAndQuestionsFitTheirPlaces)
{
    testing_support::ScopedLanguage english("en_US.UTF-8");
    const shell::Canvas surface(shell::Size{850, 650});
    // The hint panel runs from 265 to 628 px across and from 10 to 100 down.
    const auto fits = [&](std::span<const shell::HintLine> lines) {
        for (const shell::HintLine& line : lines) {
            const shell::Size extent = surface.GetTextExtent(line.text);
            EXPECT_LE(line.at.x + extent.width, 627) << line.text;
            EXPECT_LE(line.at.y + extent.height, 99) << line.text;
        }
    };
    for (varnok::Button button : varnok::kButtons)
        fits(varnok::Explanation(button));
    varnok::Apparatus a;
    for (auto set : {&varnok::Apparatus::m_bStarted, &varnok::Apparatus::m_bPumping, &varnok::Apparatus::m_bClampClosed,
                     &varnok::Apparatus::m_bWarming, &varnok::Apparatus::m_bFinished}) {
        a.*set = true;
        fits(varnok::StageHint(a));
    }
    const int width = shell::MapDialogRect({0, 0, varnok::QuestionsDialogResource().cx, 1}).Width();
    for (std::string_view line : CQuestionsDialog::kLines)
        EXPECT_LE(10 + surface.GetTextExtent(line).width, width) << line;
}

struct VarnokInEnglish : testing_support::EnglishTexts, VarnokTest {};

// Started in English, the lab shows and tells no Russian word over an experiment, its
// buttons' explanations and its questions.
TEST_F(VarnokInEnglish, EveryTextIsEnglish)
{
    QWidget* window = WidgetOf(view);
    const auto read = [&] {
        view.UpdateWindow();
        ReadAloud(window);
    };
    for (varnok::Button button : varnok::kButtons) {
        MoveTo(varnok_testing::Centre(button));
        read();
    }
    ClickAt(Button::Start);
    read();
    DoExperiment();
    read();
    ClickQuestions([&] { ReadAloud(WidgetOf(view.m_questions)); });
    EXPECT_GT(Count(), 30u);
    EXPECT_EQ(Cyrillic(), std::set<std::string>{});
}

}  // namespace
}  // namespace varnok_testing
