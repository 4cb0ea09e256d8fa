#include "pellim_fixture.h"

#include "shell/core/format.h"

#include <QLineEdit>

namespace pellim_testing {
namespace {

const shell::Rect kLeftHome{220, 490, 240, 510};
const shell::Rect kRightHome{260, 490, 280, 510};
const shell::Rect kAddedHome{250, 480, 290, 490};
const shell::Rect kLeftHooked{50, 450, 70, 470};
const shell::Rect kRightHooked{132, 135, 152, 155};
const shell::Rect kAddedHooked{122, 125, 162, 135};

// Moves from the loads' home places onto their hooks.
const QPoint kLeftToHook(50 - 220, 450 - 490);
const QPoint kRightToHook(122 - 250, 125 - 480);

TEST_F(PellimTest, FreshStartWaitsForTheLoadsOnTheHooks)
{
    EXPECT_EQ(dlg.m_nStage, Stage::Prepare);
    EXPECT_EQ(dlg.m_hints, HintSet::Prepare);
    EXPECT_EQ(Buttons(), (Names{"Подготовка"}));
    EXPECT_EQ(Shown(IDC_RUN), "Запустить");
    EXPECT_EQ(Shown(IDC_LOAD_MASS), "0.6");
    EXPECT_EQ(Shown(IDC_ADDED_MASS), "0.1");
    EXPECT_EQ(Shown(IDC_TIME), "0");
    EXPECT_EQ(Shown(IDC_S1), "1.618");
    EXPECT_EQ(Shown(IDC_S2), "1.05");
    for (int id : {IDC_LOAD_MASS, IDC_TIME, IDC_S1, IDC_S2})
        EXPECT_TRUE(qobject_cast<QLineEdit*>(testing_support::ControlOf(dlg, id))->isReadOnly()) << id;
    EXPECT_FALSE(qobject_cast<QLineEdit*>(testing_support::ControlOf(dlg, IDC_ADDED_MASS))->isReadOnly());
    EXPECT_EQ(Left(), kLeftHome);
    EXPECT_EQ(Right(), kRightHome);
    EXPECT_EQ(Added(), kAddedHome);
}

TEST_F(PellimTest, PrepareTakesTheLoadsToTheirHooksIn355StepsAndThenForbidsDragging)
{
    Click(IDC_PREPARE);
    EXPECT_EQ(dlg.m_hints, HintSet::Wait);
    EXPECT_EQ(Cursor(), Qt::ForbiddenCursor) << "busy";
    Click(IDC_PREPARE);
    Click(IDC_RUN);
    lab.time.Advance(354 * CPellimDlg::kPrepareStep);
    EXPECT_TRUE(dlg.SequenceRunning()) << "still on its way after 354 steps";
    lab.time.Advance(CPellimDlg::kPrepareStep);
    EXPECT_FALSE(dlg.SequenceRunning());
    EXPECT_EQ(Left(), kLeftHooked);
    EXPECT_EQ(Added(), kAddedHooked);
    EXPECT_EQ(Right(), kRightHooked);
    EXPECT_EQ(Buttons(), (Names{"Запустить"}));
    EXPECT_EQ(dlg.m_nStage, Stage::Run);
    EXPECT_EQ(dlg.m_hints, HintSet::Run);
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);

    Press({60, 460});
    EXPECT_EQ(Cursor(), Qt::ForbiddenCursor) << "no dragging after Prepare has moved the loads";
    Move({60, 460});
    Move({200, 300});
    Release({200, 300});
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);
    EXPECT_EQ(Left(), kLeftHooked);
    EXPECT_EQ(Buttons(), (Names{"Запустить"})) << "a release keeps Run enabled";
}

TEST_F(PellimTest, PrepareFromAnyPlaceEndsOnTheHooksWithRunEnabled)
{
    struct Case {
        const char* what;
        QPoint left, right;  // how far the loads are dragged from home first
    };
    const Case cases[] = {
        {"right group above its hook", {0, 0}, kRightToHook + QPoint(0, -40)},
        {"left load a few pixels above its hook", kLeftToHook + QPoint(0, -7), {0, 0}},
        {"left load below its hook's edge", kLeftToHook + QPoint(0, -150), kRightToHook + QPoint(1, 1)},
        {"left load at the hook's edge, far too high", QPoint(50 - 220, 300 - 490), {0, 0}},
        {"both far right and odd", QPoint(131, -301), QPoint(83, -205)},
        {"left of their hooks", QPoint(-201, -20), QPoint(-237, -100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PellimLab fresh;
        fresh.Drag({230, 500}, c.left);
        fresh.Drag({270, 500}, c.right);
        fresh.Prepare();
        EXPECT_TRUE(fresh.dlg.LeftHooked());
        EXPECT_TRUE(fresh.dlg.RightHooked());
        EXPECT_EQ(fresh.Left().top, 450);
        fresh.Release({600, 100});
        EXPECT_EQ(fresh.Buttons(), (Names{"Запустить"}));
        EXPECT_EQ(fresh.dlg.m_nStage, Stage::Run);
    }
}

TEST_F(PellimTest, PrepareMovesNothingWhenTheLoadsAlreadyHangAndLeavesDraggingOpen)
{
    Drag({230, 500}, kLeftToHook);
    EXPECT_EQ(Buttons(), (Names{"Подготовка"})) << "one load is not enough";
    Drag({270, 500}, kRightToHook);
    EXPECT_EQ(Buttons(), (Names{"Подготовка", "Запустить"})) << "both on their hooks by hand";
    EXPECT_EQ(dlg.m_nStage, Stage::Prepare);
    Prepare();
    EXPECT_EQ(Left(), kLeftHooked);
    EXPECT_EQ(Added(), kAddedHooked);
    EXPECT_FALSE(dlg.m_bBusy);
    EXPECT_EQ(Buttons(), (Names{"Запустить"}));
    EXPECT_EQ(dlg.m_nStage, Stage::Run);
    Drag({60, 460}, {1, 0});
    EXPECT_EQ(Left().left, 51) << "dragging still works";
    EXPECT_EQ(Buttons(), (Names{})) << "off its hook again";
}

TEST_F(PellimTest, APressOnBothLoadsDragsOnlyTheLeftOne)
{
    Drag({230, 500}, {35, 0});
    ASSERT_EQ(Left(), (shell::Rect{255, 490, 275, 510}));
    Drag({265, 495}, {0, -100});
    EXPECT_EQ(Left(), (shell::Rect{255, 390, 275, 410}));
    EXPECT_EQ(Right(), kRightHome);
    EXPECT_EQ(Added(), kAddedHome);
}

TEST_F(PellimTest, AfterTheFirstRunOnlyPrepareEnablesRun)
{
    Drag({230, 500}, kLeftToHook);
    Drag({270, 500}, kRightToHook);
    DoRun();
    EXPECT_EQ(Buttons(), (Names{"Запустить"}));
    EXPECT_EQ(Shown(IDC_RUN), "Повторить");
    Click(IDC_RUN);
    EXPECT_EQ(Left(), kLeftHome) << "Repeat brings the loads back to the floor";
    EXPECT_EQ(Right(), kRightHome);
    EXPECT_EQ(Added(), kAddedHome);
    EXPECT_EQ(Buttons(), (Names{"Подготовка"}));
    Drag({230, 500}, kLeftToHook);
    Drag({270, 500}, kRightToHook);
    EXPECT_TRUE(dlg.LeftHooked() && dlg.RightHooked());
    EXPECT_EQ(Buttons(), (Names{"Подготовка"})) << "the hooks are no longer tested";
    Prepare();
    EXPECT_EQ(Buttons(), (Names{"Запустить"}));
}

TEST_F(PellimTest, ARunFromTheRightGroupDraggedOffItsHookStillEnds)
{
    // After the first run, a Prepare that finds the loads hung by hand leaves them free to
    // be dragged again, and Run enabled.
    for (int rightTop : {299, 400}) {
        SCOPED_TRACE(rightTop);
        PellimLab fresh;
        fresh.Drag({230, 500}, kLeftToHook);
        fresh.Drag({270, 500}, kRightToHook);
        fresh.DoRun();
        fresh.Click(IDC_RUN);
        fresh.Drag({230, 500}, kLeftToHook);
        fresh.Drag({270, 500}, kRightToHook);
        fresh.Prepare();
        ASSERT_EQ(fresh.Buttons(), (Names{"Запустить"}));
        fresh.Drag({140, 130}, {0, rightTop - kRightHooked.top});
        ASSERT_EQ(fresh.Right().top, rightTop);
        fresh.DoRun();
        EXPECT_FALSE(fresh.dlg.SequenceRunning());
        EXPECT_EQ(fresh.Right().top, 470) << "on the base plate";
        EXPECT_EQ(fresh.dlg.m_table.Row(1)[0], "2");
    }
}

TEST_F(PellimTest, RunTakesItsStepsAndRecordsItsRow)
{
    Prepare();
    lab.random.Push({12345});
    Click(IDC_RUN);
    EXPECT_EQ(Cursor(), Qt::ForbiddenCursor);
    Click(IDC_PREPARE);
    Click(IDC_RUN);
    Drag({60, 460}, {100, 0});
    EXPECT_EQ(Finish(1ms), 129 * CPellimDlg::kRunStep) << "86 accelerated and 43 uniform steps of 50 ms";
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);
    EXPECT_EQ(Right(), (shell::Rect{132, 470, 152, 490})) << "on the base plate";
    EXPECT_EQ(Added(), (shell::Rect{122, 290, 162, 300})) << "on the ring";
    EXPECT_EQ(Left().left, 50) << "not dragged during the run";
    EXPECT_EQ(dlg.m_leftCord.End(), Left().top);
    EXPECT_EQ(Shown(IDC_TIME), "0.646235");
    EXPECT_EQ(Shown(IDC_ADDED_MASS), "0.2");
    EXPECT_EQ(dlg.m_table.Row(0), (std::array<std::string, 4>{"1", "0.100", "0.600", "0.646"}));
    EXPECT_EQ(dlg.m_hints, HintSet::Repeat);
    EXPECT_EQ(dlg.m_nStage, Stage::Run);
    EXPECT_EQ(dlg.m_nDone, 1);
}

TEST_F(PellimTest, TwoSeriesOfFiveRuns)
{
    const char* times[] = {"0.645", "0.490", "0.430", "0.410", "0.375"};
    for (int series = 0; series < 2; ++series) {
        for (int run = 1; run <= 5; ++run) {
            SCOPED_TRACE(testing::Message() << "series " << series << ", run " << run);
            Prepare();
            DoRun();
            EXPECT_EQ(dlg.m_table.Row(run - 1),
                      (std::array<std::string, 4>{std::to_string(run), shell::Printf("%.3f", 0.1 * run), "0.600", times[run - 1]}));
            EXPECT_EQ(Shown(IDC_ADDED_MASS), run < 4 ? shell::Printf("%.1f", 0.1 * (run + 1)) : "0.5");
            if (run < 5) {
                EXPECT_EQ(Buttons(), (Names{"Запустить"}));
                EXPECT_EQ(dlg.m_nDone, run);
                Click(IDC_RUN);
                EXPECT_EQ(Buttons(), (Names{"Подготовка"}));
                EXPECT_EQ(dlg.m_nStage, Stage::Prepare);
            }
        }
        EXPECT_EQ(Buttons(), (Names{"Сначала"}));
        EXPECT_EQ(dlg.m_nStage, Stage::FromTheStart);
        EXPECT_EQ(dlg.m_hints, HintSet::SeriesEnd);
        EXPECT_EQ(dlg.m_nDone, 0);
        Click(IDC_RESTART);
        EXPECT_EQ(Buttons(), (Names{"Подготовка"}));
        EXPECT_EQ(dlg.m_nStage, Stage::Prepare);
        EXPECT_EQ(Shown(IDC_RUN), "Запустить");
        EXPECT_EQ(Shown(IDC_ADDED_MASS), "0.1");
        EXPECT_EQ(dlg.m_table.Row(0)[0], "") << "the table is empty";
        EXPECT_EQ(Left(), kLeftHome);
    }
}

TEST_F(PellimTest, TypedAddedMassIsUsedAndTheNextIsHalfAKilogram)
{
    Type(IDC_ADDED_MASS, "0,45");
    dlg.InvalidateRect(true);
    dlg.UpdateWindow();
    EXPECT_EQ(Shown(IDC_ADDED_MASS), "0,45") << "a repaint leaves what is being typed";
    Drag({230, 500}, {0, -100});
    EXPECT_FLOAT_EQ(dlg.m_model.m_fAddedMass, 0.45f) << "read at the release";
    Prepare();
    DoRun();
    EXPECT_EQ(dlg.m_table.Row(0)[1], "0.450");
    EXPECT_EQ(Shown(IDC_ADDED_MASS), "0.5");
    EXPECT_TRUE(lab.platform.messages.empty());
}

TEST_F(PellimTest, RefusedAddedMassIsExplainedOnceAndTheRunUsesTheLastAccepted)
{
    const char* refused[] = {"0.7", "0.05", "abc", "", "1e39"};
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        PellimLab fresh;
        fresh.Type(IDC_ADDED_MASS, "0.3");
        fresh.Release({600, 100});
        fresh.Prepare();
        fresh.Type(IDC_ADDED_MASS, text);
        fresh.DoRun();
        EXPECT_EQ(fresh.lab.platform.messages.size(), 1u);
        EXPECT_EQ(fresh.dlg.m_table.Row(0)[1], "0.300");
        EXPECT_EQ(fresh.Shown(IDC_ADDED_MASS), "0.4");
    }
}

TEST_F(PellimTest, EscapeAndEnterInTheMFieldLeaveTheLabOpenEnterOnExitClosesUnlessMIsRefused)
{
    QTest::keyClick(Window(), Qt::Key_Escape);
    EXPECT_TRUE(Window()->isVisible());
    Window()->close();
    EXPECT_TRUE(Window()->isVisible()) << "closing by the system does nothing either";
    QWidget* field = testing_support::ControlOf(dlg, IDC_ADDED_MASS);
    QWidget* exit = testing_support::ControlOf(dlg, IDC_EXIT);
    for (const char* typed : {"2", "0.2"}) {
        Type(IDC_ADDED_MASS, typed);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_TRUE(Window()->isVisible()) << "Enter in the field, " << typed;
    }
    EXPECT_TRUE(lab.platform.messages.empty()) << "nothing was read";
    Type(IDC_ADDED_MASS, "2");
    exit->setFocus();
    QTest::keyClick(exit, Qt::Key_Return);
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_EQ(lab.platform.messages.size(), 1u);
    Type(IDC_ADDED_MASS, "0.2");
    exit->setFocus();
    QTest::keyClick(exit, Qt::Key_Return);
    EXPECT_FALSE(Window()->isVisible());
    EXPECT_FALSE(dlg.HasUnsavedResults());
}

TEST_F(PellimTest, LoadsLetGoUnderGravityFallOntoWhatIsBelowThem)
{
    struct Case {
        const char* what;
        QPoint from, by;     // the drag
        int leftBottom;      // where the left load comes to rest
        int rightBottom;     // and the right load
    };
    const Case cases[] = {
        {"left load over the floor", {230, 500}, {40, -201}, 510, 510},
        {"left load over the base plate", {230, 500}, {-100, -301}, 490, 510},
        {"right group over the base plate", {270, 500}, {-100, -200}, 510, 490},
        {"right group off the panel", {270, 500}, {400, -300}, 510, 510},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PellimLab fresh;
        fresh.Click(IDC_GRAVITY);
        fresh.lab.time.Advance(100ms);
        EXPECT_EQ(fresh.Left(), kLeftHome) << "on the floor already";
        fresh.Drag(c.from, c.by);
        fresh.lab.time.Advance(2s);
        EXPECT_EQ(fresh.Left().bottom, c.leftBottom);
        EXPECT_EQ(fresh.Right().bottom, c.rightBottom);
        EXPECT_EQ(fresh.Added().bottom, fresh.Right().top);
        EXPECT_EQ(fresh.Left().left, 220 + (c.from.x() == 230 ? c.by.x() : 0)) << "straight down";
    }
}

TEST_F(PellimTest, GravityLeavesHookedLoadsOnTheirHooksAndAHookCatchesALoadFallingPastIt)
{
    for (int above : {60, 61}) {
        SCOPED_TRACE(above);
        PellimLab fresh;
        fresh.Drag({230, 500}, kLeftToHook);
        fresh.Drag({270, 500}, kRightToHook + QPoint(0, -above));
        EXPECT_EQ(fresh.Buttons(), (Names{"Подготовка"}));
        fresh.Click(IDC_GRAVITY);
        fresh.lab.time.Advance(1s);
        EXPECT_EQ(fresh.Left(), kLeftHooked);
        EXPECT_TRUE(fresh.dlg.RightHooked()) << "caught on the way down";
        EXPECT_EQ(fresh.Buttons(), (Names{"Подготовка", "Запустить"})) << "both hang on their hooks now";
    }
    Click(IDC_GRAVITY);
    Prepare();
    Release({600, 100});
    lab.time.Advance(1s);
    EXPECT_EQ(Left(), kLeftHooked);
    EXPECT_EQ(Added(), kAddedHooked);
    Click(IDC_GRAVITY);
    Click(IDC_GRAVITY);
    lab.time.Advance(1s);
    EXPECT_EQ(Added(), kAddedHooked);
    EXPECT_EQ(Buttons(), (Names{"Запустить"}));
}

TEST_F(PellimTest, TheLeftHookCatchesTheLeftLoadFallingFromAnyHeight)
{
    for (int above : {1, 60, 61}) {
        SCOPED_TRACE(above);
        PellimLab fresh;
        fresh.Click(IDC_GRAVITY);
        fresh.Drag({230, 500}, kLeftToHook + QPoint(0, -above));
        fresh.lab.time.Advance(1s);
        EXPECT_EQ(fresh.Left(), kLeftHooked);
    }
}

TEST_F(PellimTest, ThePulleyDraggedUpAndDownChangesS1ButNeverS2)
{
    struct Case {
        int by;
        const char* s1;
    };
    const Case cases[] = {{-10, "1.707"}, {-100, "1.85"}, {49, "1.18"}, {120, "1.18"}, {0, "1.618"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.by);
        PellimLab fresh;
        fresh.DragPulley(c.by);
        // Written as the pulley moves: no paint is needed for it.
        EXPECT_EQ(fresh.Shown(IDC_S1), c.s1);
        EXPECT_EQ(fresh.Shown(IDC_S2), "1.05");
    }
}

TEST_F(PellimTest, PrepareAfterMovingThePulleyHangsTheRightGroupOnTheMovedCord)
{
    Drag({100, 60}, {0, -20});
    EXPECT_EQ(dlg.m_rightCord.End(), 105);
    Prepare();
    EXPECT_EQ(Added(), (shell::Rect{122, 105, 162, 115}));
    EXPECT_EQ(Left(), kLeftHooked) << "the left cord's end stays";
    DoRun();
    Click(IDC_RUN);
    EXPECT_EQ(dlg.m_rightCord.End(), 105) << "Repeat keeps the pulley where it was dragged";
}

}  // namespace
}  // namespace pellim_testing
