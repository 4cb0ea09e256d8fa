// In English the lab's texts fit where the Russian ones do, the hint keeps its gap for the
// picture of φ1, and no Russian word is shown or told to screen readers.

#include "kessor/lab/hints.h"
#include "kessor/resources/kessor_resources.h"
#include "shell/canvas.h"
#include "tests/kessor/kessor_fixture.h"
#include "tests/support/captions.h"
#include "tests/support/english_texts.h"
#include "tests/support/scoped_language.h"

#include <gtest/gtest.h>

namespace kessor_testing {
namespace {

using kessor::Hint;

TEST(KessorEnglish, HintsFitTheirPanelAndKeepTheGapOfPhi1)
{
    testing_support::ScopedLanguage english("en_US.UTF-8");
    const shell::Canvas surface(CKessorView::kLayout);
    for (Hint hint : {Hint::Choose, Hint::Setup, Hint::Prepare, Hint::Start})
        for (const kessor::HintLine& line : kessor::HintLines(hint)) {
            const shell::Size extent = surface.GetTextExtent(line.text);
            EXPECT_LE(line.at.x + extent.width, 778) << line.text;
            EXPECT_LE(line.at.y + extent.height, 119) << line.text;
        }
    for (Hint hint : {Hint::Setup, Hint::Prepare}) {
        const kessor::SymbolGap gap = *kessor::Phi1Gap(hint);
        EXPECT_GE(gap.length, 8u) << gap.shown;
        EXPECT_EQ(gap.shown.substr(gap.start, gap.length), std::string(gap.length, ' '));
        EXPECT_NE(kessor::HintText(hint).find(" φ1 "), std::string::npos) << kessor::HintText(hint);
    }
    testing_support::ExpectCaptionsFit(kessor::ImpactDialogResource());
}

struct KessorInEnglish : testing_support::EnglishTexts, KessorTest {};

// Started in English, the lab shows and tells no Russian word over a run of each kind.
TEST_F(KessorInEnglish, EveryTextIsEnglish)
{
    QWidget* window = WidgetOf(view);
    const auto read = [&] {
        view.UpdateWindow();
        ReadAloud(window);
    };
    read();
    Choose(Answer::Elastic);
    read();
    DoRun();
    read();
    Click(kChoose);
    read();
    EXPECT_GT(Count(), 30u);
    EXPECT_EQ(Cyrillic(), std::set<std::string>{});
}

}  // namespace
}  // namespace kessor_testing
