// Every text of the lab fits where it is shown, and every field of the results table lies
// in its cell of the table picture.

#include "mirtel/lab/hints.h"
#include "mirtel/resources/mirtel_resources.h"
#include "shell/canvas.h"
#include "shell/picture.h"
#include "shell/qt/typeface.h"
#include "tests/mirtel/mirtel_fixture.h"
#include "tests/support/captions.h"
#include "tests/support/english_texts.h"
#include "tests/support/scoped_language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace mirtel_testing {
namespace {

using namespace mirtel;

// The languages the lab's texts must fit in.
class MirtelTextsIn : public testing_support::InEachLanguage {};

INSTANTIATE_TEST_SUITE_P(Languages, MirtelTextsIn, testing_support::EachLanguage());

TEST_P(MirtelTextsIn, EveryCaptionFitsItsControl)
{
    testing_support::ExpectCaptionsFit(MainDialogResource());
    testing_support::ExpectCaptionsFit(StudentDialogResource().dialog);
}

TEST_P(MirtelTextsIn, HintsAndCaptionFitTheirPlaces)
{
    shell::Canvas surface(shell::Size{797, 596});
    for (Stage stage : {Stage::WaitingForConstants, Stage::ReadyToStart, Stage::ReadyToPrepare, Stage::Running})
        for (std::string_view line : HintLines(stage))
            EXPECT_LE(440 + surface.GetTextExtent(line).width, 789) << line;
    const shell::Size caption = surface.GetTextExtent("Калькулятор");
    EXPECT_LE(460 + caption.width, shell::MapDialogRect({372, 96, 524, 197}).left) << "clear of the constants' group";
    EXPECT_LE(surface.GetTextExtent("Нажмите \"Подготовить\" для подготовки").height, 20) << "hint lines are 20 pixels apart";
}

// The cell of the table picture around a point: the nearest dark lines on each side, in
// client pixels, lines included.
struct Cell {
    int left, top, right, bottom;
};

std::optional<Cell> CellAround(const shell::Canvas& table, shell::Point at)
{
    const shell::Size size = table.GetSize();
    const auto dark = [&](int x, int y) { return table.GetPixel(x, y).r < 100; };
    const auto walk = [&](int x, int y, int dx, int dy) -> std::optional<int> {
        while (x >= 0 && y >= 0 && x < size.width && y < size.height) {
            if (dark(x, y))
                return dx != 0 ? x : y;
            x += dx;
            y += dy;
        }
        return std::nullopt;
    };
    const shell::Point local{at.x - kTableAt.x, at.y - kTableAt.y};
    const auto left = walk(local.x, local.y, -1, 0), right = walk(local.x, local.y, 1, 0);
    const auto top = walk(local.x, local.y, 0, -1), bottom = walk(local.x, local.y, 0, 1);
    if (!left || !right || !top || !bottom)
        return std::nullopt;
    return Cell{*left + kTableAt.x, *top + kTableAt.y, *right + kTableAt.x, *bottom + kTableAt.y};
}

TEST(MirtelTexts, EveryTableFieldLiesInItsCell)
{
    const shell::Canvas table = shell::LoadBitmap(kTableBitmap);
    ASSERT_GT(table.GetSize().width, 1) << "the table picture is there";
    const auto& controls = MainDialogResource().controls;
    for (const auto* column : {&kRIds, &kTIds, &kN1Ids, &kN2Ids, &kJIds, &kJsIds}) {
        for (int row = 1; row <= 5; ++row) {
            const int id = (*column)[row];
            const auto control = std::find_if(controls.begin(), controls.end(), [id](const auto& c) { return c.id == id; });
            ASSERT_NE(control, controls.end()) << id;
            const shell::Rect field =
                shell::MapDialogRect({control->x, control->y, control->x + control->cx, control->y + control->cy});
            const shell::Point centre{(field.left + field.right) / 2, (field.top + field.bottom) / 2};
            const std::optional<Cell> cell = CellAround(table, centre);
            ASSERT_TRUE(cell) << "field " << id << " lies over the table";
            // The field may cover the cell's lines with its frame, never reach past them.
            EXPECT_GE(field.left, cell->left) << id;
            EXPECT_LE(field.right - 1, cell->right) << id;
            EXPECT_GE(field.top, cell->top) << id;
            EXPECT_LE(field.bottom - 1, cell->bottom) << id;
        }
    }
}

// The lab started in English, its texts collected from its start on.
struct MirtelInEnglish : testing_support::EnglishTexts, MirtelTest {};

// Started in English, the lab shows and tells screen readers no Russian word, over two runs
// and starting over.
TEST_F(MirtelInEnglish, EveryTextIsEnglish)
{
    QWidget* window = testing_support::WidgetOf(dlg);
    ReadAloud(window);
    Type(IDC_MASS, "0,5");
    Click(IDC_UPDATE);
    ReadAloud(window);
    for (int run = 1; run <= 2; ++run) {
        Click(IDC_PREPARE);
        Frames(20);
        ReadAloud(window);
        ASSERT_TRUE(RunUntil([this] { return !dlg.m_model.m_bWinding; }));
        Click(IDC_START);
        Frames(20);
        ReadAloud(window);
        ASSERT_TRUE(RunUntil([this] { return !dlg.m_model.Moving(); }));
        ReadAloud(window);
    }
    EXPECT_GT(Count(), 30u);
    EXPECT_EQ(Cyrillic(), std::set<std::string>{});
}

}  // namespace
}  // namespace mirtel_testing
