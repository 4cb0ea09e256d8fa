#include "kessor_fixture.h"
#include "tests/support/screen_samples.h"

#include "kessor/lab/hints.h"

#include <algorithm>
#include <cmath>

namespace kessor_testing {
namespace {

using testing_support::At;

using testing_support::Darkest;

bool HasColour(const QImage& screen, const QRect& area, const QColor& colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (At(screen, x, y) == colour)
                return true;
    return false;
}

const QColor kPanel(197, 197, 197);
const QColor kBlack(0, 0, 0);
const QRect kCaption(557, 130, 140, 14);
const QRect kRow1Number(330, 340, 12, 16);
const QRect kRow2Number(330, 370, 12, 16);

// Black outer edges of the active button pictures, just outside the greyed ones beneath.
const QPoint kStartEdge(329, 160);
const QPoint kPrepareEdge(426, 153);
const QPoint kChooseEdge(328, 195);

TEST_F(KessorTest, FirstStageShowsTheChoiceOnlyAndTheMassesGrey)
{
    const QImage screen = Screen();
    EXPECT_EQ(At(screen, 160, 458), QColor(128, 128, 128)) << "right ball";
    EXPECT_EQ(At(screen, 144, 458), QColor(128, 128, 128)) << "left ball";
    EXPECT_EQ(At(screen, 256, 448), QColor(1, 1, 1)) << "the electromagnet at the bottom right of the stand";
    EXPECT_EQ(At(screen, kChooseEdge.x(), kChooseEdge.y()), kBlack) << "Выбор удара active";
    EXPECT_EQ(At(screen, kStartEdge.x(), kStartEdge.y()), kPanel) << "Пуск greyed";
    EXPECT_NE(At(screen, kPrepareEdge.x(), kPrepareEdge.y()), kBlack) << "Подготовить greyed";
    EXPECT_EQ(Darkest(screen, kCaption), 116) << "the masses caption is grey while locked";
    EXPECT_EQ(Darkest(screen, QRect(325, 300, 450, 215)), 255) << "no table";
}

TEST_F(KessorTest, ChoiceColoursTheLeftBallAndShowsItsTable)
{
    struct Case {
        Answer answer;
        QColor leftBall;
    };
    // The dialog offers the elastic impact first every time, whatever was chosen before.
    for (const Case c : {Case{Answer::Elastic, QColor(128, 128, 110)}, Case{Answer::Inelastic, QColor(0, 0, 0)},
                         Case{Answer::Elastic, QColor(128, 128, 110)}}) {
        lab.platform.answers = {true};
        Choose(c.answer);
        const QImage screen = Screen();
        EXPECT_EQ(At(screen, 144, 458), c.leftBall);
        EXPECT_EQ(At(screen, 160, 458), QColor(128, 128, 128));
        EXPECT_EQ(At(screen, kPrepareEdge.x(), kPrepareEdge.y()), kBlack) << "Подготовить active";
        EXPECT_NE(At(screen, kChooseEdge.x(), kChooseEdge.y()), kBlack) << "Выбор удара greyed";
        EXPECT_LT(Darkest(screen, kCaption), 40) << "the masses caption is black";
        EXPECT_LT(Darkest(screen, QRect(371, 261, 300, 25)), 40) << "the table's title";
        EXPECT_EQ(At(screen, 600, 330), QColor(1, 1, 1)) << "the rule under the headings";
        EXPECT_EQ(Darkest(screen, kRow1Number), 255) << "no rows yet";
        // A new kind of impact can be chosen only after five runs.
        for (int run = 0; run < 5; ++run)
            DoRun();
    }
}

TEST_F(KessorTest, AFinishedRunShowsItsRowAndRedMarksAlongTheThreads)
{
    Choose(Answer::Elastic);
    lab.random.Push({0, 0});
    Click(kPrepare);
    QImage screen = Screen();
    EXPECT_EQ(At(screen, kStartEdge.x(), kStartEdge.y()), kBlack) << "Пуск active";
    EXPECT_EQ(Darkest(screen, kCaption), 116) << "grey again while ready";
    EXPECT_LT(Darkest(screen, kRow1Number), 80) << "the row opens at Подготовить";
    EXPECT_FALSE(HasColour(screen, QRect(100, 380, 200, 120), QColor(255, 0, 0)));

    Click(kStart);
    Frames(200);
    screen = Screen();
    const kessor::CollisionModel& a = view.m_apparatus;
    for (const auto& [pivot, angle, radius] : {std::tuple{a.m_ptPivot1, a.m_fAngle1, a.m_nRadius1},
                                               std::tuple{a.m_ptPivot2, a.m_fAngle2, a.m_nRadius2}}) {
        const shell::Point ball = kessor::CollisionModel::BallCentre(pivot, angle);
        const int beyond = radius + 4;
        const QPoint mark(static_cast<int>(ball.x + beyond * std::cos(angle)), static_cast<int>(ball.y + beyond * std::sin(angle)));
        EXPECT_TRUE(HasColour(screen, QRect(mark - QPoint(1, 1), QSize(3, 3)), QColor(255, 0, 0)))
            << "a red stroke beyond the ball at " << mark.x() << ", " << mark.y();
    }
    EXPECT_LT(Darkest(screen, kRow1Number), 80);
    EXPECT_EQ(Darkest(screen, kRow2Number), 255) << "one row for one run";
    EXPECT_LT(Darkest(screen, QRect(465, 340, 40, 16)), 80) << "φ′1";
    EXPECT_LT(Darkest(screen, QRect(570, 340, 40, 16)), 80) << "φ′2";
}

TEST_F(KessorTest, ElectromagnetTurnsGreyWithItsReadoutWhileDragged)
{
    Choose(Answer::Elastic);
    GrabMagnet();
    Move(magnetAt);
    QImage screen = Screen();
    EXPECT_EQ(At(screen, 295, 397), QColor(254, 244, 200)) << "the readout box";
    EXPECT_LT(Darkest(screen, QRect(253, 381, 44, 18)), 80) << "φ1 in it";
    const shell::Rect magnet = view.MagnetRect();
    EXPECT_EQ(At(screen, magnet.left + 10, magnet.top + 7), QColor(116, 116, 116));
    Release(magnetAt);
    screen = Screen();
    EXPECT_EQ(At(screen, magnet.left + 10, magnet.top + 7), QColor(1, 1, 1));
    EXPECT_EQ(At(screen, 295, 397), QColor(255, 255, 255)) << "no readout";
}

TEST_F(KessorTest, CalculatorStandsOutUnderThePointer)
{
    Move(kCalculator);
    // The raised frame's shadow, at its bottom-right corner.
    EXPECT_EQ(At(Screen(), 765, 290), QColor(128, 128, 128));
    Move(QPoint(700, 400));
    EXPECT_EQ(At(Screen(), 765, 290), kPanel);
}

TEST_F(KessorTest, AHeavierBallIsLargerAndStillTouchesItsNeighbour)
{
    Choose(Answer::Elastic);
    DragBy(kThumb1, 48);  // 116 g
    const QImage screen = Screen();
    EXPECT_EQ(At(screen, 161, 458), QColor(128, 128, 128)) << "the right ball's centre moved out by a pixel";
    EXPECT_EQ(At(screen, 167, 458), QColor(128, 128, 128)) << "inside a radius of 9, on the outline of one of 8";
    EXPECT_LT(At(screen, 169, 458).red(), 40) << "the outline of a radius of 9";
    EXPECT_EQ(At(screen, 144, 458), QColor(128, 128, 110));
}

TEST(KessorHints, EveryLineFitsInTheHintPanel)
{
    const shell::Canvas surface(CKessorView::kLayout);
    for (kessor::Hint hint : {kessor::Hint::Choose, kessor::Hint::Setup, kessor::Hint::Prepare, kessor::Hint::Start})
        for (const kessor::HintLine& line : kessor::HintLines(hint)) {
            const shell::Size extent = surface.GetTextExtent(line.text);
            EXPECT_LE(line.at.x + extent.width, 778) << line.text;
            EXPECT_LE(line.at.y + extent.height, 119) << line.text;
        }
}

TEST(KessorScaledView, ClicksReachTheControlsOnALargeScreen)
{
    testing_support::TestServices lab;
    CKessorView view(lab.services);
    WidgetOf(view)->resize(1920, 1030);
    WidgetOf(view)->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(view)));
    const double scale = 1030.0 / 620;
    const QPointF origin(std::floor((1920 - 800 * scale) / 2), 0);
    QTest::mouseClick(WidgetOf(view), Qt::LeftButton, Qt::NoModifier, (origin + QPointF(kCalculator) * scale).toPoint());
    EXPECT_EQ(lab.platform.calculatorStarts, 1);
    QTest::mouseMove(WidgetOf(view), (origin + QPointF(kCalculator) * scale).toPoint());
    EXPECT_TRUE(view.m_bCalcHover);
}

}  // namespace
}  // namespace kessor_testing
