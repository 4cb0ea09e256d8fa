#include "varnok_fixture.h"

namespace varnok_testing {
namespace {

const QColor kCyan(0, 255, 255);
const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kMagenta(255, 0, 255);

// Where the moving pictures stand, sampled at points the layout fixes.
struct MovingParts {
    int handY;
    int pistonY;
    int clampY;
    int leftLevel;
    int rightSurface;  // the bottle-side arm's water surface: the air column's top + 171
};

void ExpectPicture(const QImage& screen, const MovingParts& parts)
{
    for (const int handY : {60, 150, 330})
        EXPECT_EQ(At(screen, 646, handY + 13) == kWhite, handY == parts.handY) << "hand at " << handY << "?";
    EXPECT_EQ(At(screen, 353, parts.pistonY + 2), kBlack) << "the handle's crossbar";
    EXPECT_EQ(At(screen, 353, parts.pistonY - 2), kCyan) << "above the handle";
    EXPECT_EQ(At(screen, 304, parts.clampY + 8), kBlack) << "the clamp's upper band";
    EXPECT_EQ(At(screen, 304, parts.clampY - 2), kCyan) << "above the clamp";
    EXPECT_EQ(At(screen, 27, parts.leftLevel + 1), kBlue) << "water in the open arm";
    EXPECT_EQ(At(screen, 27, parts.leftLevel - 2), kCyan) << "air above it";
    EXPECT_EQ(At(screen, 70, parts.rightSurface + 1), kBlue) << "water in the bottle-side arm";
    EXPECT_EQ(At(screen, 70, parts.rightSurface - 2), kCyan) << "air above it";
}

TEST_F(VarnokTest, TheFirstFrameShowsTheApparatusAtRest)
{
    const QImage screen = Screen();
    ExpectPicture(screen, {60, 106, 105, 299, 299});
    EXPECT_EQ(At(screen, 165, 31), kBlue) << "the valve button up at 27";
    EXPECT_EQ(At(screen, 5, 640), kCyan) << "the work area";
    EXPECT_EQ(At(screen, 845, 640), QColor(64, 0, 255)) << "the panel";
    EXPECT_EQ(At(screen, 700, 58), kMagenta) << "a button";
    EXPECT_EQ(At(screen, 600, 20), QColor(254, 254, 200)) << "the hint panel";
    EXPECT_EQ(At(screen, 600, 120), QColor(219, 94, 251)) << "the dynamic table's title strip";
    EXPECT_EQ(At(screen, 110, 270), QColor(219, 94, 251)) << "the final table's strip stands out above its frame";
}

TEST_F(VarnokTest, TheMovingPartsFollowTheExperiment)
{
    ClickAt(Button::Start);
    PumpAndClamp();
    ExpectPicture(Screen(), {60, 160, 171, 148, 278 + 171});
    lab.random.Push({0, 24});
    ClickAt(Centre(varnok::kValveArea));
    ASSERT_TRUE(RunUntil([&] { return a().m_bFinished; }));
    view.UpdateWindow();
    const int warmed = 2 * 22;
    ExpectPicture(Screen(), {150, 160, 171, 299 - warmed, 299 + warmed});
}

TEST_F(VarnokTest, TheTablesShowTheReadingsInMillimetres)
{
    const QRect dynamicH(520, 160, 40, 16), dynamicH1(520, 215, 40, 16);
    // The three cells of a row the program fills: number, h and h1.
    const auto rowInk = [](const QImage& screen, int y) {
        return Ink(screen, QRect(122, y, 34, 16)) + Ink(screen, QRect(182, y, 64, 16)) + Ink(screen, QRect(272, y, 64, 16));
    };
    QImage screen = Screen();
    const int zero = Ink(screen, dynamicH);
    EXPECT_GT(zero, 0) << "0 before the pump";
    EXPECT_EQ(rowInk(screen, 360), 0) << "no rows yet";

    ClickAt(Button::Start);
    DoExperiment();
    screen = Screen();
    EXPECT_GT(Ink(screen, dynamicH), 2 * zero) << "600";
    EXPECT_GT(Ink(screen, dynamicH1), 2 * zero) << "178";
    EXPECT_GT(rowInk(screen, 360), 4 * zero) << "1, 600, 178";
    EXPECT_EQ(rowInk(screen, 395), 0);

    lab.platform.answers = {true};
    ClickAt(Button::Restart);
    screen = Screen();
    EXPECT_EQ(rowInk(screen, 360), 0) << "the rows are no longer shown after Сначала";
    EXPECT_EQ(Ink(screen, dynamicH), zero);
}

TEST_F(VarnokTest, TheQuestionsCaptionStandsInTwoLinesInsideItsEllipse)
{
    const QImage screen = Screen();
    const shell::Rect ellipse = varnok::ButtonRect(Button::Questions);
    std::vector<int> inkRows;
    for (int y = ellipse.top; y < ellipse.bottom; ++y)
        if (Ink(screen, QRect(ellipse.left + 3, y, ellipse.right - ellipse.left - 6, 1)) > 0)
            inkRows.push_back(y);
    ASSERT_FALSE(inkRows.empty());
    // Ink apart from the outline: the outline's rows at the very top and bottom are left out.
    int bands = 0;
    for (std::size_t i = 0; i < inkRows.size(); ++i)
        if (i == 0 || inkRows[i] != inkRows[i - 1] + 1)
            ++bands;
    EXPECT_EQ(bands, 2) << "two words, one under the other, with clear space between them";
    // Every dark pixel of the words lies inside the ellipse.
    const double cx = (ellipse.left + ellipse.right) / 2.0, cy = (ellipse.top + ellipse.bottom) / 2.0;
    const double rx = (ellipse.right - ellipse.left) / 2.0 - 2, ry = (ellipse.bottom - ellipse.top) / 2.0 - 2;
    for (int y = ellipse.top; y < ellipse.bottom; ++y)
        for (int x = ellipse.left; x < ellipse.right; ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy > 1)
                continue;
            EXPECT_TRUE(At(screen, x, y).lightness() >= 100 || dx * dx + dy * dy < 0.9) << x << ", " << y;
        }
}

TEST_F(VarnokTest, TheQuestionsDialogPaintsItsSixteenLines)
{
    QImage dialog;
    ASSERT_TRUE(ClickQuestions([&] { dialog = testing_support::ScreenOf(view.m_questions); }));
    EXPECT_EQ(At(dialog, 5, 5), QColor(192, 192, 192)) << "the dialog's face";
    for (int line = 0; line < 16; ++line)
        EXPECT_GT(Ink(dialog, QRect(10, 15 + 15 * line + 3, 200, 8)), 10) << "line " << line + 1;
    EXPECT_EQ(Ink(dialog, QRect(10, 15 + 15 * 16 + 3, 200, 8)), 0) << "nothing below the twelfth question";
}

// A window wider than the layout's proportions: the scene keeps its shape, white beside it.
TEST(VarnokWindow, OnlyAnUnscaledSceneHasWhiteBesideIt)
{
    const struct {
        QSize window;
        bool whiteMargin;
    } cases[] = {{QSize(1000, 650), true}, {QSize(1700, 1300), false}};
    for (const auto& c : cases) {
        testing_support::TestServices lab;
        CVarnokView view(lab.services);
        WidgetOf(view)->resize(c.window);
        WidgetOf(view)->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(view)));
        const QImage screen = testing_support::ScreenOf(view);
        const QPoint margin(10, c.window.height() / 2);
        EXPECT_EQ(screen.pixelColor(margin * screen.devicePixelRatio()) == kWhite, c.whiteMargin);
        EXPECT_EQ(screen.pixelColor(margin * screen.devicePixelRatio()) == kCyan, !c.whiteMargin);
    }
}

}  // namespace
}  // namespace varnok_testing
