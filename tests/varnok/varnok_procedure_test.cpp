#include "varnok/lab/hints.h"
#include "varnok_fixture.h"

#include <QMouseEvent>

#include <stdexcept>
#include <string>

namespace varnok_testing {
namespace {

TEST(VarnokAreas, AClickCountsOnlyStrictlyInsideAnArea)
{
    const shell::Rect area{670, 50, 765, 100};
    const struct {
        shell::Point point;
        bool inside;
    } cases[] = {
        {{671, 51}, true},  {{764, 99}, true},  {{717, 75}, true},  {{670, 75}, false},
        {{765, 75}, false}, {{717, 50}, false}, {{717, 100}, false}, {{669, 75}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(varnok::Inside(area, c.point), c.inside) << c.point.x << ", " << c.point.y;
}

TEST(VarnokHints, EachStageHasItsHintAndTheClampNone)
{
    using varnok::Apparatus;
    const auto stage = [](auto set) {
        Apparatus a;
        set(a);
        const auto lines = varnok::StageHint(a);
        return lines.empty() ? std::string() : std::string(lines.front().text);
    };
    const struct {
        std::function<void(Apparatus&)> set;
        const char* firstLine;
    } cases[] = {
        {[](Apparatus&) {}, ""},
        {[](Apparatus& a) { a.m_bStarted = true; }, "Активируйте насос, щелкнув на нём левой кнопкой"},
        {[](Apparatus& a) { a.m_bStarted = a.m_bPumping = true; }, "Подождите пока насос закончит накачивать"},
        {[](Apparatus& a) { a.m_bStarted = a.m_bPumpDone = true; }, ""},
        {[](Apparatus& a) { a.m_bStarted = a.m_bPumpDone = a.m_bClampClosed = true; }, "Нажмите на кнопку клапана (на крышке балона"},
        {[](Apparatus& a) { a.m_bStarted = a.m_bPumpDone = a.m_bClampClosed = a.m_bValvePressed = true; },
         "Нажмите на кнопку клапана (на крышке балона"},
        {[](Apparatus& a) { a.m_bStarted = a.m_bPumpDone = a.m_bClampClosed = a.m_bValveDone = true; }, ""},
        {[](Apparatus& a) { a.m_bStarted = a.m_bPumpDone = a.m_bClampClosed = a.m_bValveDone = a.m_bWarming = true; },
         "Подождите пока уровень воды в трубке"},
        {[](Apparatus& a) {
             a.m_bStarted = a.m_bPumpDone = a.m_bClampClosed = a.m_bValveDone = a.m_bWarming = a.m_bFinished = true;
             a.m_nDone = 4;
         },
         "Один опыт завершён."},
        {[](Apparatus& a) {
             a.m_bStarted = a.m_bPumpDone = a.m_bClampClosed = a.m_bValveDone = a.m_bWarming = a.m_bFinished = true;
             a.m_nDone = 5;
         },
         "Лабораторная работа завершена."},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(stage(cases[i].set), cases[i].firstLine) << "stage " << i;
}

TEST_F(VarnokTest, AClickWithoutAnyMovementHitsNothing)
{
    ClickHere(Centre(Button::Start));
    EXPECT_FALSE(a().m_bStarted) << "the click tests the point the pointer last moved to, (0, 0)";
    ClickAt(Button::Start);
    EXPECT_TRUE(a().m_bStarted);
}

TEST_F(VarnokTest, ButtonsAndThePumpTakeNoClickOnTheirEdges)
{
    const shell::Rect start = varnok::ButtonRect(Button::Start);
    const shell::Rect pump = varnok::kPumpArea;
    const auto edges = [](const shell::Rect& r) {
        const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        return std::array<QPoint, 4>{QPoint(r.left, y), QPoint(r.right, y), QPoint(x, r.top), QPoint(x, r.bottom)};
    };
    for (const QPoint edge : edges(start)) {
        ClickAt(edge);
        EXPECT_FALSE(a().m_bStarted) << edge.x() << ", " << edge.y();
    }
    ClickAt(QPoint(start.left + 1, start.top + 1));
    ASSERT_TRUE(a().m_bStarted);

    for (const QPoint edge : edges(pump)) {
        ClickAt(edge);
        EXPECT_FALSE(a().m_bPumping) << edge.x() << ", " << edge.y();
    }
    ClickAt(QPoint(pump.right - 1, pump.bottom - 1));
    EXPECT_TRUE(a().m_bPumping);
    EXPECT_TRUE(a().m_bRunning);
}

TEST_F(VarnokTest, ButtonsExplainThemselvesUntilTheStart)
{
    const struct {
        Button button;
        const bool CVarnokView::*tip;
    } cases[] = {
        {Button::Start, &CVarnokView::m_bTipStart},       {Button::Continue, &CVarnokView::m_bTipContinue},
        {Button::Questions, &CVarnokView::m_bTipQuestions}, {Button::Restart, &CVarnokView::m_bTipRestart},
        {Button::Exit, &CVarnokView::m_bTipExit},
    };
    const QRect hintPanel(268, 13, 355, 84);
    for (const auto& c : cases) {
        MoveTo(Centre(c.button));
        EXPECT_TRUE(view.*c.tip);
        EXPECT_GT(Ink(Screen(), hintPanel), 100);
        view.UpdateWindow();
        MoveTo(QPoint(600, 600));
        EXPECT_FALSE(view.*c.tip) << "the next event takes it away";
        EXPECT_TRUE(testing_support::InvalidRegion(view).contains(QRect(280, 30, 200, 12))) << "from the screen too";
        EXPECT_EQ(Ink(Screen(), hintPanel), 0);
    }
    MoveTo(Centre(Button::Restart));
    ClickHere(Centre(Button::Restart));
    EXPECT_FALSE(view.m_bTipRestart) << "a click takes it away as well";

    ClickAt(Button::Start);
    view.UpdateWindow();
    const int pumpHint = Ink(Screen(), hintPanel);
    for (const auto& c : cases) {
        MoveTo(Centre(c.button));
        EXPECT_FALSE(view.*c.tip) << "no explanations once started";
        view.UpdateWindow();
        EXPECT_EQ(Ink(Screen(), hintPanel), pumpHint);
    }
}

TEST_F(VarnokTest, AnExperimentRunsFromThePumpToTheWarmingAtTheLabsPace)
{
    ClickAt(Centre(varnok::kPumpArea));
    EXPECT_FALSE(a().m_bPumping) << "not before Начать";
    ClickAt(Button::Start);
    ClickAt(Centre(varnok::kValveArea));
    EXPECT_FALSE(a().m_bValvePressed) << "not before the clamp has closed";

    ClickAt(Centre(varnok::kPumpArea));
    ASSERT_TRUE(a().m_bPumping);
    Run(1000ms);
    EXPECT_EQ(a().m_nStrokes, 1) << "54 steps down, 46 of 50 up at 100 steps a second";
    EXPECT_EQ(a().m_nPistonY, 114);
    EXPECT_FALSE(ClickQuestions()) << "not while the pump works";
    for (int move = 0; move < 50; ++move)
        MoveTo(QPoint(300 + move, 500));
    EXPECT_EQ(a().m_nPistonY, 114) << "moving the mouse takes no step";
    ClickAt(Centre(varnok::kPumpArea));
    EXPECT_EQ(a().m_nPistonY, 114) << "nor does a click on the working pump";

    ASSERT_TRUE(RunUntil([&] { return a().m_bPumpDone; }));
    EXPECT_FALSE(ClickQuestions()) << "not while the clamp closes";
    ASSERT_TRUE(RunUntil([&] { return !a().m_bRunning; }));
    EXPECT_TRUE(a().m_bClampClosed);
    EXPECT_EQ(a().m_nClampY, 171);
    EXPECT_TRUE(ClickQuestions()) << "the apparatus waits for the valve";

    const shell::Rect valve = varnok::kValveArea;
    for (const QPoint edge : {QPoint(valve.left, 33), QPoint(valve.right, 33), QPoint(166, valve.top), QPoint(166, valve.bottom)}) {
        ClickAt(edge);
        EXPECT_FALSE(a().m_bValvePressed) << edge.x() << ", " << edge.y();
    }
    lab.random.Push({0, 0});
    ClickAt(QPoint(valve.left + 1, valve.top + 1));
    EXPECT_TRUE(a().m_bValvePressed);
    Run(160ms);
    EXPECT_TRUE(a().m_bValveDone);
    EXPECT_TRUE(a().StepUnderway()) << "the 2 s wait after the valve";
    EXPECT_EQ(view.Pictured().m_nValveY, 28) << "the picture waits with the step";
    EXPECT_FALSE(ClickQuestions()) << "not while the step waits";
    Run(1960ms);
    EXPECT_FALSE(a().m_bWarming);
    Run(40ms);
    EXPECT_TRUE(a().m_bWarming);
    EXPECT_FLOAT_EQ(a().m_fTarget, 0.171f);
    EXPECT_EQ(view.Pictured().m_fH1, 0.0f) << "the first warming step shows after its 600 ms";
    Run(600ms);
    EXPECT_EQ(view.Pictured().m_fH1, a().m_fH1);
    EXPECT_GT(a().m_fH1, 0.0f);

    ASSERT_TRUE(RunUntil([&] { return a().m_bFinished; }));
    EXPECT_EQ(a().m_nDone, 1);
    EXPECT_EQ(a().m_nHandY, 150);
    EXPECT_TRUE(ClickQuestions());
    EXPECT_TRUE(ClickQuestions()) << "and again";
}

TEST_F(VarnokTest, FiveExperimentsThenOnlyRestartBeginsAgain)
{
    ClickAt(Button::Start);
    ClickAt(Button::Continue);
    EXPECT_EQ(a().m_nDone, 0);
    for (int n = 1; n <= 5; ++n) {
        DoExperiment(n % 2 == 0 ? 99 : 0, n);
        EXPECT_EQ(a().m_nDone, n);
        EXPECT_EQ(a().m_nHandY, n < 5 ? 150 : 330);
        EXPECT_EQ(a().m_nPistonY, 160) << "the handle stays down";
        ClickAt(Button::Continue);
        EXPECT_EQ(a().m_bFinished, n == 5) << "Продолжить brings back the apparatus for the next experiment only";
        EXPECT_EQ(a().m_nPistonY, n < 5 ? 106 : 160);
        EXPECT_EQ(a().m_nHandY, n < 5 ? 150 : 330) << "Продолжить leaves the hand where it is";
    }
    EXPECT_EQ(lab.random.Remaining(), 0u);
    EXPECT_EQ(At(Screen(), 646, 330 + 13), QColor(255, 255, 255)) << "the hand beside Сначала";
    EXPECT_NE(At(Screen(), 646, 150 + 13), QColor(255, 255, 255));
    ClickAt(Button::Start);
    ClickAt(Centre(varnok::kPumpArea));
    EXPECT_FALSE(a().m_bRunning) << "no sixth experiment";

    // Over unsaved rows Сначала asks first; Нет keeps them all.
    ClickAt(Button::Restart);
    EXPECT_EQ(lab.platform.questions, std::vector<std::string>{"Результаты не сохранены. Начать сначала?"});
    EXPECT_EQ(a().m_nDone, 5);
    lab.platform.answers = {true};
    ClickAt(Button::Restart);
    EXPECT_EQ(a().m_nDone, 0);
    EXPECT_FALSE(a().m_bStarted);
    EXPECT_EQ(a().m_nHandY, 60);
    ClickAt(Button::Start);
    DoExperiment();
    EXPECT_EQ(a().m_nDone, 1);
    EXPECT_EQ(a().m_aNumber[1], 1);
}

TEST_F(VarnokTest, RestartStopsThePumpAtOnce)
{
    ClickAt(Button::Start);
    ClickAt(Centre(varnok::kPumpArea));
    Run(500ms);
    ASSERT_GT(a().m_nPistonY, 106);
    ClickAt(Button::Restart);
    EXPECT_FALSE(a().m_bRunning);
    EXPECT_FALSE(a().m_bStarted);
    EXPECT_EQ(a().m_nPistonY, 106);
    EXPECT_EQ(a().m_fH, 0.0f);
    EXPECT_EQ(a().m_nHandY, 60);
    Run(500ms);
    EXPECT_EQ(a().m_nPistonY, 106);
    EXPECT_EQ(lab.time.ActiveTimers(), 0u) << "nothing ticks while the lab stands still";
}

TEST_F(VarnokTest, RestartDuringTheWaitAfterTheValveEndsTheStep)
{
    ClickAt(Button::Start);
    PumpAndClamp();
    ClickAt(Centre(varnok::kValveArea));
    Run(160ms);
    ASSERT_TRUE(a().StepUnderway());
    ClickAt(Button::Restart);
    EXPECT_FALSE(a().StepUnderway());
    EXPECT_FALSE(view.SequenceRunning());
    Run(3000ms);
    EXPECT_FALSE(a().m_bWarming) << "the wait was dropped with the experiment; no target drawn";
    EXPECT_EQ(a().m_nValveY, 27);
    EXPECT_EQ(lab.time.ActiveTimers(), 0u);
}

TEST_F(VarnokTest, ExitEndsTheProgramWithCodeOneEvenInTheMiddleOfAnExperiment)
{
    ClickAt(Button::Start);
    ClickAt(Centre(varnok::kPumpArea));
    Run(200ms);
    MoveTo(Centre(Button::Exit));
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ClickHere(Centre(Button::Exit)), ::testing::ExitedWithCode(1), "") << "at once, asking nothing";
}

TEST_F(VarnokTest, ExitOverAnUnsavedExperimentAsksFirstAndNetKeepsTheLab)
{
    ClickAt(Button::Start);
    DoExperiment();
    ClickAt(Button::Exit);
    EXPECT_EQ(lab.platform.questions, std::vector<std::string>{"Результаты не сохранены. Закрыть программу?"});
    EXPECT_EQ(a().m_nDone, 1) << "Нет keeps the experiment";
    lab.platform.answers = {true};
    MoveTo(Centre(Button::Exit));
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ClickHere(Centre(Button::Exit)), ::testing::ExitedWithCode(1), "") << "Да ends the program";
}

}  // namespace
}  // namespace varnok_testing
