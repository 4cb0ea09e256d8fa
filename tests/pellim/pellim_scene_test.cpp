#include "pellim_fixture.h"
#include "tests/support/dark_desktop.h"

namespace pellim_testing {
namespace {

QColor At(const QImage& screen, int x, int y)
{
    return screen.pixelColor(QPoint(x, y) * screen.devicePixelRatio());
}

// True when any pixel of the client rectangle has this colour.
bool Holds(const QImage& screen, const QRect& area, const QColor& colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (At(screen, x, y) == colour)
                return true;
    return false;
}

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kHatch(0, 0, 100);
const QColor kFace(192, 192, 192);

// The outline of a load's left edge at mid-height.
QRect LeftEdge(const shell::Rect& load)
{
    return QRect(load.left - 1, (load.top + load.bottom) / 2, 4, 1);
}

TEST_F(PellimTest, FreshFrameShowsTheApparatusOnItsPanel)
{
    const QImage screen = Screen();
    EXPECT_EQ(At(screen, 300, 100), kWhite) << "the panel";
    EXPECT_EQ(At(screen, 60, 500), QColor(64, 64, 64)) << "the base plate";
    EXPECT_EQ(At(screen, 100, 300), QColor(128, 128, 128)) << "the column";
    EXPECT_EQ(At(screen, 100, 125), QColor(128, 128, 128)) << "the rod under the pulley";
    EXPECT_TRUE(Holds(screen, QRect(20, 515, 16, 16), kHatch) && Holds(screen, QRect(20, 515, 16, 16), kWhite)) << "the floor";
    EXPECT_TRUE(Holds(screen, QRect(112, 302, 14, 6), kHatch)) << "the ring's left half";
    EXPECT_EQ(At(screen, 140, 305), kWhite) << "the gap in the ring";
    for (const shell::Rect& load : {Left(), Right(), Added()}) {
        EXPECT_TRUE(Holds(screen, QRect(load.left + 2, load.bottom - 6, load.right - load.left - 4, 4), kHatch));
        EXPECT_TRUE(Holds(screen, LeftEdge(load), kBlack));
    }
    EXPECT_EQ(At(screen, 80, 80), kWhite) << "the disc between its spokes";
    EXPECT_EQ(At(screen, 100, 80), kBlack) << "the axle";
    EXPECT_TRUE(Holds(screen, QRect(112, 92, 6, 6), kBlack)) << "a spoke at 45 degrees";
    EXPECT_TRUE(Holds(screen, QRect(59, 200, 1, 1), kBlack) && Holds(screen, QRect(140, 115, 1, 1), kBlack)) << "both cords";
    EXPECT_EQ(At(screen, 600, 530), QColor(255, 255, 225)) << "the hint box";
    EXPECT_EQ(At(screen, 385, 100), kWhite) << "the table";
    EXPECT_EQ(At(screen, 20, 560), kFace) << "the dialog below the panel";
}

TEST_F(PellimTest, TrianglesPointAtTheButtonOfTheStage)
{
    const auto pointsAt = [this](int stage) {
        const QImage screen = Screen();
        std::string at;
        for (int shown : {1, 2, 4}) {
            const int y = 300 + 35 * (shown - 1);
            const bool left = At(screen, 405, y) == kBlack, right = At(screen, 570, y) == kBlack;
            EXPECT_EQ(left, right) << "stage " << stage;
            at += left ? std::to_string(shown) : "";
        }
        return at;
    };
    EXPECT_EQ(pointsAt(1), "1");
    Prepare();
    EXPECT_EQ(pointsAt(2), "2");
    dlg.m_nDone = 4;
    DoRun();
    EXPECT_EQ(pointsAt(4), "4");
    const QImage screen = Screen();
    EXPECT_EQ(At(screen, 420, 300), kFace) << "the triangle's tip ends at x 420";
}

TEST_F(PellimTest, HideLabelsTakesTheArrowsAwayButPrepareDrawsThemAllTheSame)
{
    const QRect s1Shaft(200, 200, 1, 1);
    EXPECT_TRUE(Holds(Screen(), s1Shaft, kBlack));
    Click(IDC_HIDE_LABELS);
    EXPECT_TRUE(dlg.m_bHideLabels);
    EXPECT_EQ(At(Screen(), 200, 200), kWhite);
    Click(IDC_PREPARE);
    lab.time.Advance(30ms);
    EXPECT_TRUE(Holds(Screen(), s1Shaft, kBlack)) << "drawn in Prepare's steps";
    Finish(CPellimDlg::kPrepareStep);
    EXPECT_EQ(At(Screen(), 200, 200), kWhite);
    Click(IDC_HIDE_LABELS);
    EXPECT_TRUE(Holds(Screen(), s1Shaft, kBlack));
}

TEST_F(PellimTest, HoverTurnsTheRightGroupAndThePulleyRed)
{
    Move({270, 485});
    QImage screen = Screen();
    EXPECT_TRUE(Holds(screen, LeftEdge(Added()), kRed));
    EXPECT_TRUE(Holds(screen, LeftEdge(Right()), kRed)) << "the right load goes with the added load";
    EXPECT_TRUE(Holds(screen, LeftEdge(Left()), kBlack));
    Move({100, 60});
    screen = Screen();
    EXPECT_TRUE(Holds(screen, LeftEdge(Added()), kBlack));
    EXPECT_TRUE(Holds(screen, LeftEdge(Right()), kBlack));
    EXPECT_TRUE(Holds(screen, QRect(59, 79, 4, 3), kRed)) << "the disc's rim";
    Move({600, 100});
    EXPECT_FALSE(Holds(Screen(), QRect(59, 79, 4, 3), kRed));
}

TEST_F(PellimTest, APaintDrawsTheCordsInTheRightGroupsPenAndTheArrowsInThePulleys)
{
    struct Case {
        const char* over;
        QPoint at;
        QColor cord, arrow;
    };
    const Case cases[] = {
        {"the right group", {270, 485}, kRed, kBlack},
        {"the pulley", {100, 60}, kBlack, kRed},
        {"nothing", {600, 100}, kBlack, kBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.over);
        Move(c.at);
        dlg.InvalidateRect();
        const QImage screen = Screen();
        EXPECT_TRUE(Holds(screen, QRect(58, 300, 3, 1), c.cord)) << "the left cord";
        EXPECT_TRUE(Holds(screen, QRect(199, 200, 3, 1), c.arrow)) << "the S1 arrow";
    }
}

TEST_F(PellimTest, ADraggedLoadLeavesNoTrail)
{
    Drag({230, 500}, {0, -200});
    const QImage screen = Screen();
    EXPECT_TRUE(Holds(screen, LeftEdge(Left()), kBlack));
    EXPECT_FALSE(Holds(screen, QRect(222, 492, 16, 16), kHatch)) << "the old place is clean";
}

TEST(PellimResultsTable, AFullTableKeepsItsRowsAndClearEmptiesThemAll)
{
    SceneSurface surface;
    CResultsTable table;
    table.Init(surface);
    for (int run = 1; run <= 6; ++run)
        table.AddRow(std::to_string(run), "0.100", "0.600", "0.645", "");
    EXPECT_EQ(table.Row(4), (std::array<std::string, 4>{"5", "0.100", "0.600", "0.645"}));
    EXPECT_EQ(table.Row(0)[0], "1") << "a sixth row changes nothing";
    table.Clear();
    for (int row = 0; row < CResultsTable::kRows; ++row)
        EXPECT_EQ(table.Row(row), (std::array<std::string, 4>{})) << row;
    table.AddRow("1", "0.200", "0.600", "0.490", "");
    EXPECT_EQ(table.Row(0)[1], "0.200") << "filled from the top again";
}

// M=, m=, t=, S1=, S2= and every other caption keep the lab's black on its grey face when
// the desktop's theme is dark.
TEST(PellimLook, CaptionsStayDarkOnTheFaceUnderADarkDesktop)
{
    const testing_support::DarkDesktop desktop;
    const PellimLab lab;
    testing_support::ExpectCaptionsReadable(lab.Window());
}

}  // namespace
}  // namespace pellim_testing
