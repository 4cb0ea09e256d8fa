#include "kessor_fixture.h"

#include "shell/core/format.h"

#include <cstdlib>
#include <filesystem>

namespace kessor_testing {
namespace {

TEST_F(KessorTest, BeforeTheFirstChoiceOnlyTheChoiceExitAndCalculatorReact)
{
    EXPECT_EQ(Controls(), (Names{"Выбор удара"}));
    GrabMagnet();
    Move(magnetAt + QPoint(0, 5));
    Move(magnetAt + QPoint(0, 10));
    Release(magnetAt + QPoint(0, 10));
    DragBy(kThumb1, 30);
    Click(kPrepare);
    Click(kStart);
    EXPECT_FLOAT_EQ(view.m_apparatus.m_fPhi1, 9.0f);
    EXPECT_EQ(view.m_apparatus.m_nMass1, 20);
    EXPECT_EQ(view.m_nThumb1X, 545);
    EXPECT_EQ(view.m_apparatus.m_nRun, -1);
    EXPECT_EQ(Controls(), (Names{"Выбор удара"}));

    Click(kCalculator);
    EXPECT_EQ(lab.platform.calculatorStarts, 1);
    Choose(Answer::Cancel);
    EXPECT_EQ(Controls(), (Names{"Выбор удара"})) << "Cancel leaves the first stage";
    EXPECT_FALSE(view.m_bTableElastic || view.m_bTableInelastic);
}

TEST_F(KessorTest, FiveRunsFillTheTableAndANewChoiceEmptiesIt)
{
    Choose(Answer::Elastic);
    EXPECT_EQ(Controls(), (Names{"Подготовить", "Электромагнит", "Правый шар, m1", "Левый шар, m2"}));
    EXPECT_TRUE(view.m_bTableElastic);
    EXPECT_TRUE(view.m_apparatus.m_bElastic);
    for (int run = 0; run < 5; ++run) {
        lab.random.Push({0, 0});
        Click(kStart);
        EXPECT_FALSE(view.m_apparatus.m_bRunning) << "Пуск waits for Подготовить";
        Click(kPrepare);
        EXPECT_EQ(Controls(), (Names{"Пуск"})) << "ready";
        EXPECT_EQ(view.m_apparatus.m_nRun, run);
        Click(kStart);
        EXPECT_EQ(Controls(), (Names{"Электромагнит", "Правый шар, m1", "Левый шар, m2"})) << "swinging";
        EXPECT_TRUE(view.m_apparatus.m_bRunning);
        Frames(200);
        EXPECT_FALSE(view.m_apparatus.m_bRunning);
        EXPECT_TRUE(view.m_apparatus.m_bMarks);
        EXPECT_EQ(Controls(), (Names{run < 4 ? "Подготовить" : "Выбор удара", "Электромагнит", "Правый шар, m1",
                                     "Левый шар, m2"}));
    }
    EXPECT_FLOAT_EQ(view.m_apparatus.m_aPhi2After[4], 6.3f);
    Click(kPrepare);
    EXPECT_EQ(view.m_apparatus.m_nRun, 4) << "no sixth row";

    // Over the five unsaved rows the new choice asks first; Нет keeps them all.
    Click(kChoose);
    EXPECT_EQ(lab.platform.questions, std::vector<std::string>{"Результаты не сохранены. Начать сначала?"});
    EXPECT_EQ(view.m_apparatus.m_nRun, 4);
    EXPECT_TRUE(view.m_bStageChoose);
    lab.platform.answers = {true};
    Choose(Answer::Inelastic);
    EXPECT_EQ(Controls(), (Names{"Подготовить", "Электромагнит", "Правый шар, m1", "Левый шар, m2"}));
    EXPECT_EQ(view.m_apparatus.m_nRun, -1);
    EXPECT_TRUE(view.m_bTableInelastic);
    EXPECT_FALSE(view.m_bTableElastic);
    EXPECT_FALSE(view.m_apparatus.m_bElastic);
    EXPECT_FALSE(view.m_apparatus.m_bMarks);
}

TEST_F(KessorTest, TheSwingKeepsItsPaceWhateverElseRepaints)
{
    Choose(Answer::Elastic);
    lab.random.Push({0, 0});
    Click(kPrepare);
    Click(kStart);
    const float released = view.m_apparatus.m_fAngle1;
    for (int move = 0; move < 30; ++move) {
        Move(QPoint(600 + move % 2, 400));
        view.UpdateWindow();
    }
    EXPECT_EQ(view.m_apparatus.m_fAngle1, released) << "moves and repaints take no steps";

    // The ball falls in eight steps: half a second at the lab's pace.
    Frames(40);
    EXPECT_LT(view.m_apparatus.m_fAngle1, kessor::CollisionModel::kBottom);
    Frames(15);
    EXPECT_GE(view.m_apparatus.m_fAngle1, kessor::CollisionModel::kBottom);
}

TEST_F(KessorTest, ALatePaintTakesTheStepsItMissed)
{
    Choose(Answer::Elastic);
    lab.random.Push({0, 0});
    Click(kPrepare);
    Click(kStart);
    kessor::CollisionModel expected = view.m_apparatus;
    for (int step = 0; step < 3; ++step)
        expected.StepSwing();
    // Three steps come due (16 a second) before the window gets to paint once.
    lab.time.Advance(200ms);
    view.UpdateWindow();
    EXPECT_EQ(view.m_apparatus.m_fAngle1, expected.m_fAngle1);
    EXPECT_EQ(view.m_apparatus.m_aPhi1After[0], expected.m_aPhi1After[0]);
}

TEST_F(KessorTest, ElectromagnetFollowsTheDragOneStepPerEvent)
{
    Choose(Answer::Elastic);
    GrabMagnet();
    EXPECT_TRUE(view.m_bDragMagnet);
    // The first event only notes where the pointer is; straight down then lowers it to its limit.
    std::vector<float> phi1;
    for (int event = 0; event <= 5; ++event) {
        Move(magnetAt + QPoint(0, event));
        phi1.push_back(view.m_apparatus.m_fPhi1);
    }
    EXPECT_EQ(shell::Printf("%.1f %.1f %.1f %.1f %.1f %.1f", phi1[0], phi1[1], phi1[2], phi1[3], phi1[4], phi1[5]),
              "9.0 9.5 9.9 10.4 10.4 10.4");
    Move(magnetAt + QPoint(40, 5));
    EXPECT_EQ(shell::Printf("%.1f", view.m_apparatus.m_fPhi1), "10.4") << "at the lower limit a move right does nothing";
    Move(magnetAt + QPoint(0, 5));
    EXPECT_EQ(shell::Printf("%.1f", view.m_apparatus.m_fPhi1), "9.9") << "a move left raises it, however far";
    Release(magnetAt);
    EXPECT_FALSE(view.m_bDragMagnet);
    Move(magnetAt + QPoint(0, 30));
    EXPECT_EQ(shell::Printf("%.1f", view.m_apparatus.m_fPhi1), "9.9") << "released";
}

TEST_F(KessorTest, SliderSetsEvenMassesAndDropsAMovePastItsEnd)
{
    Choose(Answer::Inelastic);
    Press(kThumb1);
    Move(kThumb1);
    for (int x = kThumb1.x() + 10; x <= kThumb1.x() + 190; x += 10)
        Move(QPoint(x, kThumb1.y()));
    EXPECT_EQ(view.m_nThumb1X, 735);
    EXPECT_EQ(view.m_apparatus.m_nMass1, 400);
    EXPECT_EQ(view.m_apparatus.m_nRadius1, 11);
    EXPECT_EQ(view.m_apparatus.m_ptPivot1.x, 163);
    Move(QPoint(kThumb1.x() + 191, kThumb1.y()));
    EXPECT_EQ(view.m_apparatus.m_nMass1, 400) << "one pixel past the end is dropped";
    Move(QPoint(kThumb1.x() + 100, kThumb1.y()));
    EXPECT_EQ(view.m_apparatus.m_nMass1, 218) << "the drag goes on from where the pointer is";
    Release(QPoint(kThumb1.x() + 100, kThumb1.y()));

    // A quick move past the start: the thumb stays where it was before that move.
    const QPoint thumb2At(view.m_rcThumb2.left + 7, 218);
    Press(thumb2At);
    Move(thumb2At);
    Move(thumb2At + QPoint(60, 0));
    EXPECT_EQ(view.m_apparatus.m_nMass2, 140);
    Move(thumb2At + QPoint(-30, 0));
    EXPECT_EQ(view.m_apparatus.m_nMass2, 140);
    EXPECT_EQ(view.m_nThumb2X, 605);
    EXPECT_EQ((shell::Rect{605, 203, 620, 233}), view.m_rcThumb2);
    EXPECT_EQ(view.m_apparatus.m_nRadius2, 9);
    EXPECT_EQ(view.m_apparatus.m_ptPivot2.x, 143);
}

TEST_F(KessorTest, ReadyLocksTheControlsAndTheSwingFreesThem)
{
    Choose(Answer::Elastic);
    lab.random.Push({0, 0});
    Click(kPrepare);
    DragBy(kThumb1, 20);
    EXPECT_EQ(view.m_apparatus.m_nMass1, 20) << "locked while ready";

    Click(kStart);
    DragBy(kThumb1, 20);
    EXPECT_EQ(view.m_apparatus.m_nMass1, 60) << "free during the swing";
    Frames(200);
    EXPECT_FALSE(view.m_apparatus.m_bRunning);
    EXPECT_EQ(view.m_apparatus.m_aMass1[0], 20) << "the row keeps the mass the run was prepared with";
}

TEST_F(KessorTest, PassingOverPrepareSwitchesTheHintUntilTheClick)
{
    Move(kPrepare);
    EXPECT_FALSE(view.m_bPrepareHint) << "only in stage Setup";
    Choose(Answer::Elastic);
    Move(QPoint(600, 400));
    EXPECT_FALSE(view.m_bPrepareHint);
    Move(kPrepare);
    Move(QPoint(600, 400));
    EXPECT_TRUE(view.m_bPrepareHint) << "it stays after the pointer has left";
    lab.random.Push({0, 0});
    Click(kPrepare);
    EXPECT_FALSE(view.m_bPrepareHint);
}

TEST_F(KessorTest, CalculatorFramesWhileThePointerIsOverIt)
{
    Move(kCalculator);
    EXPECT_TRUE(view.m_bCalcHover);
    Move(QPoint(700, 275));
    EXPECT_FALSE(view.m_bCalcHover);
}

struct KessorExitTest : KessorTest {
    KessorExitTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(KessorExitTest, ExitEndsTheProgramAtOnceInEveryStage)
{
    EXPECT_EXIT(Click(kExit), ::testing::ExitedWithCode(1), "") << "first stage";
    Choose(Answer::Elastic);
    lab.random.Push({0, 0});
    Click(kPrepare);
    EXPECT_EXIT(Click(kExit), ::testing::ExitedWithCode(1), "") << "ready";
    Click(kStart);
    Frames(5);
    EXPECT_EXIT(Click(kExit), ::testing::ExitedWithCode(1), "") << "during the swing";
}

TEST_F(KessorExitTest, ExitOverAnUnsavedRunAsksFirstAndNetKeepsTheLab)
{
    Choose(Answer::Elastic);
    DoRun();
    Click(kExit);
    EXPECT_EQ(lab.platform.questions, std::vector<std::string>{"Результаты не сохранены. Закрыть программу?"});
    EXPECT_EQ(view.FinishedRows(), 1) << "Нет keeps the run";
    lab.platform.answers = {true};
    EXPECT_EXIT(Click(kExit), ::testing::ExitedWithCode(1), "") << "Да ends the program";
}

}  // namespace
}  // namespace kessor_testing
