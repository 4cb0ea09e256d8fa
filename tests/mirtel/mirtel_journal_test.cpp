#include "mirtel_fixture.h"
#include "tests/support/files.h"
#include "tests/support/start_over.h"
#include "tests/support/student_dialog_answer.h"

#include "shell/core/format.h"


namespace mirtel_testing {
namespace {

using testing_support::AnswerStudentDialog;

struct MirtelJournalTest : MirtelTest {
    // Two recorded runs and what the student typed for the first, the save button open.
    void RecordTwoRuns()
    {
        FlywheelModel& model = dlg.m_model;
        model.m_aR[1] = 0.017f, model.m_aT[1] = 37.84f;
        model.m_aN1[1] = static_cast<float>(25 * 0.15915497620314795 * 5);
        model.m_aN2[1] = static_cast<float>(64 * 0.15915497620314795 * 3);
        model.m_aR[2] = 0.03f, model.m_aT[2] = 41.5f;
        dlg.UpdateData(false);  // the table shows them, as at the end of each run
        Type(kJIds[1], "0,06");
        Type(kJsIds[1], "0.059");
        dlg.GetDlgItem(IDC_SAVE_RESULTS).EnableWindow(true);
    }

    std::filesystem::path Journal() const { return lab.platform.fizikaDir / "Mirtel" / "results.txt"; }

    std::string JournalBytes() const { return testing_support::ReadBytes(Journal()); }

    // Five runs of the real procedure, not saved, with J typed for the first.
    void FiveRuns()
    {
        Click(IDC_UPDATE);
        for (int run = 1; run <= 5; ++run)
            DoRun();
        Type(kJIds[1], "0,06");
    }

    // All that Сначала may change, to see that it changed nothing.
    std::string State() const
    {
        const FlywheelModel& model = dlg.m_model;
        std::string state = Listed(Controls()) + " stage " + std::to_string(static_cast<int>(dlg.m_nStage)) + " run " + std::to_string(model.m_nRun) +
                            " N1 " + std::to_string(model.m_aN1[5]) + " R " + std::to_string(model.m_fPulley);
        for (int row = 1; row <= 5; ++row)
            state += " " + Shown(kTIds[row]) + "|" + Shown(kJIds[row]);
        return state + (dlg.HasUnsavedResults() ? " unsaved" : " saved");
    }
};

// "Иванов, группа Ф-11" and "2002/3/5  9:7:0" in Windows-1251.
const std::string kHeader = "\r\n\xC8\xE2\xE0\xED\xEE\xE2, \xE3\xF0\xF3\xEF\xEF\xE0 \xD4-11\r\n2002/3/5  9:7:0";
const std::string kRows =
    "\r\nN1 |  r=0.017000 t=37.840000  N1=19.894373 N2=30.557755 J=0,06 J_s=0.059"
    "\r\nN2 |  r=0.030000 t=41.500000  N1=0.000000 N2=0.000000 J= J_s="
    "\r\nN3 |  r=0.000000 t=0.000000  N1=0.000000 N2=0.000000 J= J_s="
    "\r\nN4 |  r=0.000000 t=0.000000  N1=0.000000 N2=0.000000 J= J_s="
    "\r\nN5 |  r=0.000000 t=0.000000  N1=0.000000 N2=0.000000 J= J_s=\r\n";

TEST_F(MirtelJournalTest, BlockHoldsFiveRecordsByteForByte)
{
    RecordTwoRuns();
    AnswerStudentDialog("Иванов", "Ф-11");
    Click(IDC_SAVE_RESULTS);
    EXPECT_EQ(JournalBytes(), kHeader + kRows);
    EXPECT_TRUE(lab.platform.messages.empty());

    AnswerStudentDialog("Иванов", "Ф-11");
    Click(IDC_SAVE_RESULTS);
    EXPECT_EQ(JournalBytes(), kHeader + kRows + kHeader + kRows) << "a second save appends the block again";
}

TEST_F(MirtelJournalTest, CancelledDialogStillSavesWithoutNames)
{
    RecordTwoRuns();
    AnswerStudentDialog("Петров", "Ф-12", false);
    Click(IDC_SAVE_RESULTS);
    EXPECT_EQ(JournalBytes(), "\r\n, \xE3\xF0\xF3\xEF\xEF\xE0 \r\n2002/3/5  9:7:0" + kRows);
}

TEST_F(MirtelJournalTest, TypedLineBreaksCannotForgeARecord)
{
    RecordTwoRuns();
    Type(kJIds[1], "0,06\nN6 |  r=1");
    AnswerStudentDialog("Иванов\r\nN7", "Ф-11");
    Click(IDC_SAVE_RESULTS);
    const std::string journal = JournalBytes();
    EXPECT_NE(journal.find("\r\n\xC8\xE2\xE0\xED\xEE\xE2  N7, "), std::string::npos) << journal;
    EXPECT_NE(journal.find("N2=30.557755 J=0,06 N6 |  r=1 J_s=0.059\r\n"), std::string::npos) << journal;
    EXPECT_EQ(journal.find("\r\nN6"), std::string::npos);
}

TEST_F(MirtelJournalTest, FiveRunsOfTheRealProcedureAreSavedOnce)
{
    Click(IDC_UPDATE);
    for (int run = 1; run <= 5; ++run)
        DoRun();
    ASSERT_TRUE(Enabled(IDC_SAVE_RESULTS));
    Type(kJIds[5], "0.06");
    EXPECT_TRUE(dlg.HasUnsavedResults());
    AnswerStudentDialog("Иванов", "Ф-11");
    Click(IDC_SAVE_RESULTS);
    EXPECT_FALSE(dlg.HasUnsavedResults());
    const std::string journal = JournalBytes();
    for (int row = 1; row <= 5; ++row) {
        // Each t as the table shows it, the last run's too.
        const std::string record =
            shell::Printf("\r\nN%d |  r=0.017000 t=%f  N1=19.894373 N2=", row, std::stof(Shown(kTIds[row])));
        EXPECT_NE(journal.find(record), std::string::npos) << record << "\n" << journal;
        EXPECT_NEAR(dlg.m_model.m_aT[row], 37.8406, 1e-4);
    }
    EXPECT_NE(journal.find(" J=0.06 J_s=\r\n"), std::string::npos);
}

TEST_F(MirtelJournalTest, UnwritableFolderIsReportedAndTheSaveCanBeTriedAgain)
{
    RecordTwoRuns();
    dlg.m_results.RunRecorded();
    std::ofstream(lab.platform.fizikaDir) << "a file where the folder should be";
    AnswerStudentDialog("Иванов", "Ф-11");
    Click(IDC_SAVE_RESULTS);
    ASSERT_EQ(lab.platform.messages.size(), 1u);
    EXPECT_NE(lab.platform.messages[0].find(Journal().string()), std::string::npos) << lab.platform.messages[0];
    EXPECT_TRUE(dlg.HasUnsavedResults());
    EXPECT_TRUE(Enabled(IDC_SAVE_RESULTS));
    EXPECT_EQ(Shown(kJIds[1]), "0,06");

    std::filesystem::remove(lab.platform.fizikaDir);
    AnswerStudentDialog("Иванов", "Ф-11");
    Click(IDC_SAVE_RESULTS);
    EXPECT_EQ(JournalBytes(), kHeader + kRows);
    EXPECT_FALSE(dlg.HasUnsavedResults());
}

TEST_F(MirtelJournalTest, StartingOverWithUnsavedRunsAsksAndNoChangesNothing)
{
    FiveRuns();
    testing_support::StartOverRefusedThenAgreed(*this, lab.platform, IDC_RESTART, [this] { return State(); });
    EXPECT_EQ(dlg.m_nStage, Stage::WaitingForConstants);
    EXPECT_EQ(Controls(), (Names{"Старт", "Обновить", "m", "r"}));
    EXPECT_EQ(dlg.m_model.m_nRun, 0);
    EXPECT_FALSE(dlg.HasUnsavedResults()) << "the student chose to drop them: closing asks no more";
}

TEST_F(MirtelJournalTest, AfterASaveStartingOverAsksNothingButTypingJIsUnsavedAgain)
{
    FiveRuns();
    AnswerStudentDialog("Иванов", "Ф-11");
    Click(IDC_SAVE_RESULTS);
    ASSERT_FALSE(dlg.HasUnsavedResults());
    Type(kJsIds[1], "0.059");
    EXPECT_TRUE(dlg.HasUnsavedResults()) << "Jср typed after the save";
    Type(kJsIds[1], "");
    Type(kN1Ids[1], "3");
    EXPECT_FALSE(dlg.HasUnsavedResults()) << "n1 is not kept, so it is nothing to lose";
    Click(IDC_RESTART);
    EXPECT_TRUE(lab.platform.questions.empty());
    EXPECT_EQ(dlg.m_nStage, Stage::WaitingForConstants);
}

TEST_F(MirtelJournalTest, TableValuesTheJournalCannotStoreAreQuestionedBeforeSaving)
{
    RecordTwoRuns();
    Type(kJsIds[2], "0,06 кг·м²");
    lab.platform.answers = {true};
    AnswerStudentDialog("Иванов", "Ф-11");
    Click(IDC_SAVE_RESULTS);
    ASSERT_EQ(lab.platform.questions.size(), 1u);
    EXPECT_EQ(lab.platform.questions[0].rfind("В таблице результатов есть знаки", 0), 0u) << lab.platform.questions[0];
    EXPECT_NE(JournalBytes().find(" J_s=0,06 \xEA\xE3\xB7\xEC?\r\n"), std::string::npos) << "saved as agreed";
}

TEST_F(MirtelJournalTest, CloseBoxAsksOnceARunIsRecordedUntilItIsSaved)
{
    dlg.MakeMainWindow();
    QWidget* window = testing_support::WidgetOf(dlg);
    Click(IDC_UPDATE);
    DoRun();
    lab.platform.answers = {false};
    window->close();
    EXPECT_TRUE(window->isVisible()) << "Нет keeps the run";
    ASSERT_EQ(lab.platform.questions.size(), 1u);

    dlg.GetDlgItem(IDC_SAVE_RESULTS).EnableWindow(true);
    AnswerStudentDialog("Иванов", "Ф-11");
    Click(IDC_SAVE_RESULTS);
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(lab.platform.questions.size(), 1u) << "saved: nothing to ask";
}

}  // namespace
}  // namespace mirtel_testing
