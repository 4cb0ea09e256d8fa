#include "dravin_fixture.h"

namespace dravin_testing {
namespace {

TEST_F(DravinTest, StartsWaitingForTheConstants)
{
    EXPECT_EQ(dlg.m_nStage, Stage::WaitingForConstants);
    EXPECT_EQ(Buttons(), (Names{"Обновить"}));
    EXPECT_EQ(Shown(IDC_MASS), "1");
    EXPECT_EQ(Shown(IDC_DISTANCE), "0.15");
    EXPECT_EQ(Shown(IDC_RADIUS), "0.02");
    DragLoadUp(60);
    EXPECT_FLOAT_EQ(dlg.m_pendulum.m_fAngle, 1.570796f) << "the load cannot be moved before Обновить";
    EXPECT_EQ(dlg.m_nStage, Stage::WaitingForConstants);
}

TEST_F(DravinTest, FiveRunsFollowTheStagesAndRecordTheirRows)
{
    Type(IDC_MASS, "0,5");
    Click(IDC_UPDATE);
    EXPECT_EQ(dlg.m_nStage, Stage::WaitingForLoad);
    EXPECT_EQ(Buttons(), (Names{}));
    EXPECT_FLOAT_EQ(dlg.m_pendulum.m_fMass, 0.5f);

    const shell::Rect load = dlg.m_pendulum.m_rcLoad;
    Press({174, 255});
    EXPECT_EQ(dlg.m_nStage, Stage::RaisingLoad) << "dragging";
    Move({174, 160});
    Release({174, 160});
    EXPECT_NE(dlg.m_pendulum.m_rcLoad, load);
    EXPECT_EQ(dlg.m_nStage, Stage::ReadyToStart);
    EXPECT_EQ(Buttons(), (Names{"Начать"}));

    for (int run = 1; run <= 5; ++run) {
        if (run == 3)
            Type(IDC_DISTANCE, "0.2");  // later runs use the new L, earlier rows keep theirs
        lab.random.Push({0, 0, 0, 40, 7});
        if (run > 1)
            DragLoadUp(95);
        Click(IDC_START);
        EXPECT_EQ(dlg.m_nStage, Stage::FixingTimes);
        EXPECT_EQ(Buttons(), (Names{"Зафиксировать время"}));
        EXPECT_TRUE(dlg.m_pendulum.m_bRunning);
        Frames(250);
        Click(IDC_FIX_TIME);
        EXPECT_EQ(dlg.m_pendulum.m_nWatch, 2);
        Frames(200);
        const int min1 = dlg.m_pendulum.m_nMin1, sec1 = dlg.m_pendulum.m_nSec1;
        const int min2 = dlg.m_pendulum.m_nMin2, sec2 = dlg.m_pendulum.m_nSec2;
        EXPECT_GE(60 * min2 + sec2, 60 * min1 + sec1 + 2) << "stopwatch 2 ran on from stopwatch 1";
        Click(IDC_FIX_TIME);

        EXPECT_FALSE(dlg.m_pendulum.m_bRunning);
        EXPECT_EQ(dlg.m_pendulum.m_nRuns, run);
        EXPECT_EQ(dlg.m_nStage, run < 5 ? Stage::WaitingForNextRun : Stage::Calculating);
        EXPECT_EQ(Buttons(), (run < 5 ? Names{"Начать"} : Names{"Сначала", "Сохранить результат"}));
        EXPECT_FLOAT_EQ(dlg.m_pendulum.m_aMass[run], 0.5f);
        EXPECT_FLOAT_EQ(dlg.m_pendulum.m_aDistance[run], run < 3 ? 0.15f : 0.2f);
        EXPECT_FLOAT_EQ(dlg.m_pendulum.m_aT1[run], 60 * min1 + sec1 + 0.4f);
        EXPECT_FLOAT_EQ(dlg.m_pendulum.m_aT2[run], 60 * min2 + sec2 + 0.07f);
        EXPECT_EQ(dlg.m_pendulum.m_rcLoad, (shell::Rect{139, 220, 209, 290})) << "the load hangs down again";
    }
    EXPECT_EQ(lab.random.Remaining(), 0u);

    DragLoadUp(95);
    EXPECT_EQ(dlg.m_nStage, Stage::RaisingLoad) << "after the fifth run a drag leaves the lab raising the load";
    EXPECT_EQ(Buttons(), (Names{"Сначала", "Сохранить результат"}));
}

TEST_F(DravinTest, TheSwingKeepsItsPaceWhateverRepaintsTheWindow)
{
    Click(IDC_UPDATE);
    lab.random.Push({0, 0, 0});
    DragLoadUp(95);
    Click(IDC_START);
    Frames(10);
    const float angle = dlg.m_pendulum.m_fAngle;
    for (int extra = 0; extra < 20; ++extra) {
        Move({600, 500});
        dlg.UpdateWindow();
    }
    EXPECT_EQ(dlg.m_pendulum.m_fAngle, angle) << "a repaint without a due step is not a step";
    Frames(1);
    EXPECT_NE(dlg.m_pendulum.m_fAngle, angle);
}

TEST_F(DravinTest, DragStaysWithinItsLimits)
{
    Click(IDC_UPDATE);
    Press({174, 255});
    Move({174, 254 + 10});
    EXPECT_FLOAT_EQ(dlg.m_pendulum.m_fAngle, 1.570796f) << "pulled down from rest, the load stays";
    for (int y = 250; y >= -200; y -= 5)
        Move({174, y});
    EXPECT_GT(dlg.m_pendulum.m_fAngle, 0.570796f);
    EXPECT_LT(dlg.m_pendulum.m_fAngle, 0.570796f + 5 * 0.006f) << "raised to one radian from the vertical at most";
    const float highest = dlg.m_pendulum.m_fAngle;
    for (int y = -195; y <= 600; y += 5)
        Move({174, y});
    EXPECT_LT(dlg.m_pendulum.m_fAngle, 1.270796f);
    EXPECT_GT(dlg.m_pendulum.m_fAngle, 1.270796f - 5 * 0.006f) << "lowered back only to 0.3 from the vertical";
    EXPECT_GT(dlg.m_pendulum.m_fAngle, highest);
    Release({174, 600});
    EXPECT_EQ(dlg.m_nStage, Stage::ReadyToStart);
    EXPECT_EQ(dlg.m_pendulum.m_rcLoad, dravin::PendulumModel::LoadRect(dlg.m_pendulum.m_fAngle));
}

TEST_F(DravinTest, ARunFromRestStopsByItselfAndCanStillBeFixed)
{
    Click(IDC_UPDATE);
    lab.random.Push({0, 0, 0, 10, 20});
    DragLoadUp(0);
    Click(IDC_START);
    Frames(20);
    EXPECT_FALSE(dlg.m_pendulum.m_bRunning) << "stopped after about one swing";
    EXPECT_EQ(dlg.m_nStage, Stage::FixingTimes);
    EXPECT_EQ(Buttons(), (Names{"Зафиксировать время"}));
    Click(IDC_FIX_TIME);
    Click(IDC_FIX_TIME);
    EXPECT_EQ(dlg.m_nStage, Stage::WaitingForNextRun);
    EXPECT_EQ(Buttons(), (Names{"Начать"}));
    EXPECT_FLOAT_EQ(dlg.m_pendulum.m_aT1[1], 0.1f);
}

TEST_F(DravinTest, RefusedDistanceLeavesTheLabAsItWas)
{
    Type(IDC_MASS, "2");
    Type(IDC_DISTANCE, "0.5");
    Click(IDC_UPDATE);
    ASSERT_EQ(lab.platform.messages.size(), 1u);
    EXPECT_EQ(lab.platform.messages[0], "Введите число от 0.1 до 0.2.");
    EXPECT_EQ(dlg.m_nStage, Stage::WaitingForConstants);
    EXPECT_EQ(Buttons(), (Names{"Обновить"}));
    EXPECT_FLOAT_EQ(dlg.m_pendulum.m_fDistance, 0.15f);

    Type(IDC_DISTANCE, "0,12");
    Click(IDC_UPDATE);
    EXPECT_EQ(dlg.m_nStage, Stage::WaitingForLoad);
    EXPECT_FLOAT_EQ(dlg.m_pendulum.m_fDistance, 0.12f);

    // A run does not start on a value that is not a number.
    DragLoadUp(95);
    Type(IDC_RADIUS, "r");
    Click(IDC_START);
    EXPECT_EQ(lab.platform.messages.back(), "Введите число.");
    EXPECT_FALSE(dlg.m_pendulum.m_bRunning);
    EXPECT_EQ(dlg.m_pendulum.m_nRuns, 0);
    EXPECT_EQ(Buttons(), (Names{"Начать"}));
}

TEST_F(DravinTest, MassesAndRadiiNoApparatusHasAreRefused)
{
    const struct {
        int id;
        const char* typed;
        const char* message;
    } cases[] = {
        {IDC_MASS, "0", "Введите число от 0.001 до 100."},    {IDC_MASS, "-1", "Введите число от 0.001 до 100."},
        {IDC_MASS, "2e21", "Введите число от 0.001 до 100."}, {IDC_RADIUS, "0", "Введите число от 0.001 до 1."},
        {IDC_RADIUS, "6e19", "Введите число от 0.001 до 1."},
    };
    for (const auto& c : cases) {
        lab.platform.messages.clear();
        Type(IDC_MASS, "1");
        Type(IDC_RADIUS, "0.02");
        Type(c.id, c.typed);
        Click(IDC_UPDATE);
        ASSERT_EQ(lab.platform.messages.size(), 1u) << c.typed;
        EXPECT_EQ(lab.platform.messages[0], c.message);
        EXPECT_EQ(dlg.m_nStage, Stage::WaitingForConstants);
        EXPECT_FLOAT_EQ(dlg.m_pendulum.m_fMass, 1.0f);
        EXPECT_FLOAT_EQ(dlg.m_pendulum.m_fRadius, 0.02f);
    }
}

TEST_F(DravinTest, CalculatorStartsInEveryStage)
{
    const QPoint calculator(571, 141), justOutside(607, 150);
    QTest::mouseClick(testing_support::WidgetOf(dlg), Qt::LeftButton, Qt::NoModifier, calculator);
    Click(IDC_UPDATE);
    lab.random.Push({0, 0, 0});
    DragLoadUp(95);
    Click(IDC_START);
    QTest::mouseClick(testing_support::WidgetOf(dlg), Qt::LeftButton, Qt::NoModifier, calculator);
    QTest::mouseClick(testing_support::WidgetOf(dlg), Qt::LeftButton, Qt::NoModifier, justOutside);
    EXPECT_EQ(lab.platform.calculatorStarts, 2);
}

TEST_F(DravinTest, TypedTableSurvivesTheFirstFixAndStartingOver)
{
    Click(IDC_UPDATE);
    DoRun(50, 50);
    lab.random.Push({0, 0, 0, 0, 0});
    DragLoadUp(95);
    Click(IDC_START);
    Type(kT10Ids[1], "1,91");
    Type(IDC_MASS, "3");
    Click(IDC_FIX_TIME);
    EXPECT_EQ(Shown(kT10Ids[1]), "1,91") << "what the student typed during the run stays";
    EXPECT_EQ(Shown(IDC_MASS), "1") << "m shows the value the run uses";

    Frames(10);
    Click(IDC_FIX_TIME);
    Click(IDC_RESTART);  // not enabled before the fifth run
    EXPECT_EQ(dlg.m_pendulum.m_nRuns, 2);
    for (int run = 3; run <= 5; ++run)
        DoRun(20, 20);
    lab.platform.answers = {true};  // the runs are not saved: yes, start over
    Click(IDC_RESTART);
    EXPECT_EQ(dlg.m_nStage, Stage::WaitingForConstants);
    EXPECT_EQ(Buttons(), (Names{"Обновить"}));
    EXPECT_EQ(dlg.m_pendulum.m_nRuns, 0);
    EXPECT_EQ(dlg.m_pendulum.m_rcLoad, (shell::Rect{139, 220, 209, 290}));
    EXPECT_EQ(Shown(kT10Ids[1]), "1,91");
    EXPECT_FLOAT_EQ(dlg.m_pendulum.m_aMass[1], 1.0f) << "the records keep their values";
}

TEST_F(DravinTest, EnterInAFieldDoesNotCloseTheLab)
{
    testing_support::ControlOf(dlg, IDC_MASS)->setFocus();
    QTest::keyClick(testing_support::ControlOf(dlg, IDC_MASS), Qt::Key_Return);
    EXPECT_TRUE(testing_support::WidgetOf(dlg)->isVisible());
}

// Fitted to a 1366 × 768 screen at scale 1.5 (910 × 490 pixels free), the lab is worked by
// the mouse at the scaled places as at its own size: the drag raises the load, Начать swings it.
TEST_F(DravinTest, TheLabWorksScaledDownToFitASmallScreen)
{
    dlg.Widget()->FitTo(QRect(0, 0, 910, 490), QMargins(1, 24, 1, 1));
    const double scale = dlg.Widget()->Scale();
    ASSERT_LT(scale, 0.85);
    const auto onScreen = [scale](int x, int y) { return QPoint(std::lround(x * scale), std::lround(y * scale)); };
    Click(IDC_UPDATE);
    EXPECT_EQ(dlg.m_nStage, Stage::WaitingForLoad);
    Press(onScreen(174, 255));
    for (int y = 250; y >= 160; y -= 5)
        Move(onScreen(174, y));
    Release(onScreen(174, 160));
    EXPECT_EQ(dlg.m_nStage, Stage::ReadyToStart);
    EXPECT_LT(dlg.m_pendulum.m_fAngle, 1.2f) << "raised";
    lab.random.Push({0, 0, 0});
    Click(IDC_START);
    Frames(50);
    EXPECT_TRUE(dlg.m_pendulum.m_bRunning);
    const shell::Rect load = dlg.m_pendulum.m_rcLoad;
    EXPECT_EQ(Screen().pixelColor(onScreen((load.left + load.right) / 2, (load.top + load.bottom) / 2)), QColor(150, 150, 150))
        << "the load is drawn where it is, at the scale";
}

}  // namespace
}  // namespace dravin_testing
