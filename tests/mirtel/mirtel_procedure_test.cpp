#include "mirtel_fixture.h"

#include <string>

namespace mirtel_testing {
namespace {

TEST_F(MirtelTest, StartsWaitingForMassAndPulley)
{
    EXPECT_EQ(dlg.m_nStage, Stage::WaitingForConstants);
    EXPECT_EQ(Controls(), (Names{"Обновить", "m", "r"}));
    EXPECT_EQ(Shown(IDC_MASS), "1");
    EXPECT_EQ(Slider()->minimum(), 10);
    EXPECT_EQ(Slider()->maximum(), 30);
    EXPECT_EQ(Slider()->value(), 17);
    for (int row = 1; row <= 5; ++row) {
        EXPECT_EQ(Shown(kRIds[row]), "0");
        EXPECT_EQ(Shown(kTIds[row]), "0");
        EXPECT_FALSE(Enabled(kRIds[row])) << "r and t are the program's";
        EXPECT_FALSE(Enabled(kTIds[row]));
        for (int id : {kN1Ids[row], kN2Ids[row], kJIds[row], kJsIds[row]})
            EXPECT_TRUE(Enabled(id)) << id;
    }
    EXPECT_FLOAT_EQ(dlg.m_model.m_fInertia, 0.06f);
    EXPECT_FALSE(dlg.HasUnsavedResults());
}

TEST_F(MirtelTest, FiveRunsFollowTheStagesAndFillTheTable)
{
    Click(IDC_UPDATE);
    EXPECT_EQ(dlg.m_nStage, Stage::ReadyToPrepare);
    EXPECT_EQ(Controls(), (Names{"Подготовить", "Обновить"}));

    for (int run = 1; run <= 5; ++run) {
        Click(IDC_PREPARE);
        EXPECT_EQ(dlg.m_nStage, Stage::ReadyToStart) << run;
        EXPECT_EQ(Controls(), (Names{"Старт", "Обновить"}));
        ASSERT_TRUE(RunUntil([this] { return !dlg.m_model.m_bWinding; }));
        EXPECT_EQ(Controls(), (Names{"Старт", "Обновить"})) << "wound up";
        EXPECT_EQ(dlg.m_model.m_rcLoad.top, 118);

        Click(IDC_START);
        EXPECT_EQ(dlg.m_nStage, Stage::Running);
        EXPECT_EQ(Controls(), (Names{"Старт", "Обновить"}));
        ASSERT_TRUE(RunUntil([this] { return !dlg.m_model.m_bFalling; }));
        EXPECT_EQ(dlg.m_nStage, Stage::Running) << "coasting";
        EXPECT_EQ(Shown(kTIds[run]), "0") << "t appears when the wheel stops";
        ASSERT_TRUE(RunUntil([this] { return !dlg.m_model.Moving(); }));

        EXPECT_EQ(dlg.m_nStage, Stage::ReadyToPrepare);
        EXPECT_EQ(Controls(), (run < 5 ? Names{"Подготовить", "Обновить"} : Names{"Сначала", "Сохранить результаты", "Обновить"})) << run;
        EXPECT_EQ(Shown(kRIds[run]), "0.017");
        EXPECT_NEAR(std::stod(Shown(kTIds[run])), 32.84 + 5, 0.002) << Shown(kTIds[run]);
        EXPECT_NEAR(dlg.m_model.m_aN1[run], 19.894, 0.001);
        EXPECT_TRUE(dlg.HasUnsavedResults());
    }
    EXPECT_EQ(Shown(kTIds[5]), Shown(kTIds[1])) << "the same m and R, the same figures";

    // Обновить stays usable: a sixth run goes through and records nothing.
    Click(IDC_UPDATE);
    EXPECT_EQ(Controls(), (Names{"Подготовить", "Сначала", "Сохранить результаты", "Обновить"}));
    DoRun();
    EXPECT_EQ(dlg.m_model.m_nRun, 6);
    EXPECT_EQ(Controls(), (Names{"Подготовить", "Сначала", "Сохранить результаты", "Обновить"})) << "a run other than the fifth enables Подготовить";
    EXPECT_EQ(dlg.m_model.m_aT[5], dlg.m_model.m_aT[1]);
}

TEST_F(MirtelTest, SliderMovesThePulleyUntilUpdateAndAgainAfterStartingOver)
{
    QTest::keyClick(Slider(), Qt::Key_End);
    EXPECT_EQ(dlg.m_model.m_fPulley, 30.0f);
    EXPECT_EQ(dlg.m_model.m_rcPulley, (shell::Rect{75, 37, 135, 97}));
    EXPECT_EQ(dlg.m_model.m_nThreadX, 134);
    EXPECT_EQ(dlg.m_model.m_rcLoad, (shell::Rect{139, 550, 159, 570})) << "the load on the floor follows";
    QTest::keyClick(Slider(), Qt::Key_Home);
    EXPECT_EQ(dlg.m_model.m_nThreadX, 114);
    QTest::keyClick(Slider(), Qt::Key_Right);
    EXPECT_EQ(dlg.m_model.m_fPulley, 11.0f);

    Click(IDC_UPDATE);
    QTest::keyClick(Slider(), Qt::Key_End);
    EXPECT_EQ(dlg.m_model.m_fPulley, 11.0f) << "after Обновить the slider is disabled";

    for (int run = 1; run <= 5; ++run)
        DoRun();
    EXPECT_EQ(Shown(kRIds[3]), "0.011");

    lab.platform.answers = {true};  // the runs are not saved: yes, start over
    Click(IDC_RESTART);
    EXPECT_EQ(dlg.m_nStage, Stage::WaitingForConstants);
    EXPECT_EQ(Controls(), (Names{"Старт", "Обновить", "m", "r"})) << "m and the slider may be set again";
    EXPECT_EQ(dlg.m_model.m_fPulley, 11.0f) << "R is the one the slider shows";
    EXPECT_EQ(dlg.m_model.m_nThreadX, 115);
    QTest::keyClick(Slider(), Qt::Key_End);
    EXPECT_EQ(dlg.m_model.m_fPulley, 30.0f);
    Type(IDC_MASS, "0,5");
    Click(IDC_UPDATE);
    EXPECT_FLOAT_EQ(dlg.m_model.m_fMass, 0.5f);
    EXPECT_EQ(Controls(), (Names{"Старт", "Подготовить", "Обновить"})) << "Старт stays as Сначала left it";
    DoRun();
    EXPECT_EQ(Shown(kRIds[1]), "0.03");
    EXPECT_EQ(Shown(kRIds[2]), "0.011") << "the other rows keep what they showed";
}

TEST_F(MirtelTest, StartRightAfterStartingOverFallsFromTheLastOriginAndRecordsNothing)
{
    Click(IDC_UPDATE);
    for (int run = 1; run <= 5; ++run)
        DoRun();
    const std::string t1 = Shown(kTIds[1]);
    const shell::Rect origin = dlg.m_model.m_rcLoad0;
    lab.platform.answers = {true};  // the runs are not saved: yes, start over
    Click(IDC_RESTART);
    EXPECT_EQ(Shown(kTIds[1]), t1) << "the table keeps its values";
    EXPECT_EQ(Shown(kRIds[1]), "0.017");
    EXPECT_FLOAT_EQ(dlg.m_model.m_aR[1], 0.017f) << "read back into the records";
    EXPECT_EQ(dlg.m_model.m_aN1[1], 0.0f);
    EXPECT_EQ(dlg.m_model.m_nRun, 0);

    Click(IDC_START);
    EXPECT_EQ(dlg.m_nStage, Stage::Running);
    EXPECT_EQ(Controls(), (Names{"Старт", "Обновить"})) << "the run keeps the m and R it started with";
    Frames(1);
    EXPECT_EQ(dlg.m_model.m_rcLoad, origin) << "drawn at once where the last fall began";
    ASSERT_TRUE(RunUntil([this] { return !dlg.m_model.Moving(); }));
    EXPECT_EQ(dlg.m_nStage, Stage::ReadyToPrepare);
    EXPECT_EQ(Controls(), (Names{"Подготовить", "Обновить"})) << "Подготовить is enabled at its end";
    EXPECT_EQ(Shown(kTIds[1]), t1);
    EXPECT_EQ(dlg.m_model.m_aN1[1], 0.0f);
}

TEST_F(MirtelTest, RefusedMassLeavesTheLabAsItWas)
{
    struct Case {
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"0", "Введите число от 0.001 до 1000."},
        {"-1", "Введите число от 0.001 до 1000."},
        {"0.0001", "Введите число от 0.001 до 1000."},
        {"1e30", "Введите число от 0.001 до 1000."},
        {"масса", "Введите число."},
        {"1\n", "Введите число."},
    };
    for (const Case& c : cases) {
        Type(IDC_MASS, c.typed);
        Click(IDC_UPDATE);
        ASSERT_FALSE(lab.platform.messages.empty());
        EXPECT_EQ(lab.platform.messages.back(), c.message) << c.typed;
        EXPECT_EQ(dlg.m_nStage, Stage::WaitingForConstants);
        EXPECT_EQ(Controls(), (Names{"Обновить", "m", "r"}));
        EXPECT_FLOAT_EQ(dlg.m_model.m_fMass, 1.0f);
    }
    EXPECT_EQ(lab.platform.messages.size(), std::size(cases));

    Type(IDC_MASS, " 2,5 ");
    Click(IDC_UPDATE);
    EXPECT_EQ(lab.platform.messages.size(), std::size(cases));
    EXPECT_EQ(Controls(), (Names{"Подготовить", "Обновить"}));
    EXPECT_FLOAT_EQ(dlg.m_model.m_fMass, 2.5f);

    // The ends of the range are accepted.
    for (const char* accepted : {"0.001", "1000"}) {
        CMirtelDlg fresh{services};
        fresh.Create();
        fresh.GetDlgItem(IDC_MASS).SetWindowText(accepted);
        QTest::mouseClick(testing_support::ControlOf(fresh, IDC_UPDATE), Qt::LeftButton);
        EXPECT_EQ(fresh.m_nStage, Stage::ReadyToPrepare) << accepted;
        EXPECT_EQ(fresh.m_model.m_fMass, std::stof(accepted));
    }
    EXPECT_EQ(lab.platform.messages.size(), std::size(cases));
}

TEST_F(MirtelTest, RefusedMassAfterStartingOverStartsNothing)
{
    Click(IDC_UPDATE);
    for (int run = 1; run <= 5; ++run)
        DoRun();
    lab.platform.answers = {true};  // the runs are not saved: yes, start over
    Click(IDC_RESTART);
    Type(IDC_MASS, "0");
    Click(IDC_START);
    EXPECT_EQ(lab.platform.messages.back(), "Введите число от 0.001 до 1000.");
    EXPECT_FALSE(dlg.m_model.Moving());
    EXPECT_EQ(dlg.m_nStage, Stage::WaitingForConstants);
    EXPECT_EQ(Controls(), (Names{"Старт", "Обновить", "m", "r"}));
}

TEST_F(MirtelTest, TypedResultsAreKeptOrReplacedAsTheFieldsAreWritten)
{
    Click(IDC_UPDATE);
    DoRun();
    Type(kJIds[1], "0,061");  // typed after the run: replaced by Подготовить
    Click(IDC_PREPARE);
    EXPECT_EQ(Shown(kJIds[1]), "");
    Type(kJIds[1], "0,062");  // typed between Подготовить and Старт: read by Старт
    ASSERT_TRUE(RunUntil([this] { return !dlg.m_model.m_bWinding; }));
    Click(IDC_START);
    Type(kJsIds[1], "0,07");  // typed during the run: replaced when the run ends
    ASSERT_TRUE(RunUntil([this] { return !dlg.m_model.Moving(); }));
    EXPECT_EQ(Shown(kJIds[1]), "0,062");
    EXPECT_EQ(Shown(kJsIds[1]), "");
    EXPECT_EQ(dlg.m_strJ[1], "0,062");
}

TEST_F(MirtelTest, CalculatorStartsInEveryStage)
{
    const QPoint corners[] = {{485, 170}, {516, 190}};
    const QPoint outside[] = {{517, 170}, {485, 191}, {484, 180}};
    ClickAt(corners[0]);
    Click(IDC_UPDATE);
    Click(IDC_PREPARE);
    Frames(70);
    Click(IDC_START);
    Frames(10);
    ASSERT_TRUE(dlg.m_model.m_bFalling);
    ClickAt(corners[1]);
    for (const QPoint point : outside)
        ClickAt(point);
    EXPECT_EQ(lab.platform.calculatorStarts, 2);
}

TEST_F(MirtelTest, TheFallKeepsItsPaceWhateverRepaintsTheWindow)
{
    Click(IDC_UPDATE);
    Click(IDC_PREPARE);
    Frames(60);
    Click(IDC_START);
    Frames(10);
    const float time = dlg.m_model.m_fFallTime;
    for (int extra = 0; extra < 20; ++extra) {
        dlg.InvalidateRect();
        dlg.UpdateWindow();
    }
    EXPECT_EQ(dlg.m_model.m_fFallTime, time) << "a repaint without a due step is not a step";
    Frames(1);
    EXPECT_FLOAT_EQ(dlg.m_model.m_fFallTime, time + 0.01f);
    lab.time.Advance(1000ms);
    EXPECT_NEAR(dlg.m_model.m_fFallTime, time + 1.01f, 0.001) << "a second without a paint still takes its steps";
}

TEST_F(MirtelTest, EnterInAFieldDoesNotCloseTheLab)
{
    testing_support::ControlOf(dlg, IDC_MASS)->setFocus();
    QTest::keyClick(testing_support::ControlOf(dlg, IDC_MASS), Qt::Key_Return);
    EXPECT_TRUE(testing_support::WidgetOf(dlg)->isVisible());
}

}  // namespace
}  // namespace mirtel_testing
