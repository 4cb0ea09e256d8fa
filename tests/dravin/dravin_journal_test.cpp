#include "dravin_fixture.h"
#include "tests/support/files.h"
#include "tests/support/start_over.h"
#include "tests/support/held_lock.h"
#include "tests/support/keyboard.h"
#include "tests/support/student_dialog_answer.h"

#include "shell/core/append_queue.h"

#include <functional>
#include <optional>

namespace dravin_testing {
namespace {

using testing_support::AnswerStudentDialog;

struct DravinJournalTest : DravinTest {
    // Two recorded runs with their typed results, the save button open to the student.
    void RecordTwoRuns()
    {
        PendulumModel& p = dlg.m_pendulum;
        p.m_nRuns = 2;
        p.m_aMass[1] = 1.0f, p.m_aDistance[1] = 0.15f, p.m_aRadius[1] = 0.02f, p.m_aT1[1] = 19.37f, p.m_aT2[1] = 38.05f;
        p.m_aMass[2] = 0.5f, p.m_aDistance[2] = 0.2f, p.m_aRadius[2] = 0.025f, p.m_aT1[2] = 20.0f, p.m_aT2[2] = 40.99f;
        Type(kT10Ids[1], "1.94");
        Type(kT20Ids[1], "1.9");
        Type(kTsrIds[1], "1,92");
        Type(kJIds[1], "0.031");
        dlg.GetDlgItem(IDC_SAVE_RESULTS).EnableWindow(true);
    }

    std::filesystem::path Journal() const { return lab.platform.fizikaDir / "Dravin" / "results.txt"; }

    std::string JournalBytes() const { return testing_support::ReadBytes(Journal()); }

    // Two recorded runs, not saved, and a save pressed while another program holds the journal.
    void SaveWhileTheJournalIsHeld()
    {
        RecordTwoRuns();
        dlg.m_results.RunRecorded();
        std::filesystem::create_directories(Journal().parent_path());
        lock.emplace(Journal());
        ASSERT_TRUE(lock->Held());
        QCoreApplication::processEvents();
        lab.time.Advance(200ms);  // what the runs had screen readers speak is spoken
        AnswerStudentDialog("Иванов", "Ф-11");
        Click(IDC_SAVE_RESULTS);
    }

    // Five runs of the real procedure, not saved, with a value typed into the table.
    void FiveRuns()
    {
        Click(IDC_UPDATE);
        for (int run = 1; run <= 5; ++run)
            DoRun(30, 30);
        Type(kJIds[1], "0.031");
    }

    // All that Сначала may change, to see that it changed nothing.
    std::string State() const
    {
        const PendulumModel& p = dlg.m_pendulum;
        std::string state = Listed(Buttons()) + " stage " + std::to_string(static_cast<int>(dlg.m_nStage)) + " runs " + std::to_string(p.m_nRuns) + " t1 " +
                            std::to_string(p.m_aT1[5]) + " angle " + std::to_string(p.m_fAngle) + " mark " +
                            std::to_string(p.m_fTurnMark);
        for (int row = 1; row <= 5; ++row)
            state += " " + Shown(kT10Ids[row]) + "|" + Shown(kJIds[row]);
        return state + (dlg.HasUnsavedResults() ? " unsaved" : " saved");
    }

    std::optional<testing_support::LockHeldByAnotherProcess> lock;
};

// "Иванов, группа Ф-11" and "2002/3/5  9:7:0" in Windows-1251.
const std::string kHeader = "\r\n\xC8\xE2\xE0\xED\xEE\xE2, \xE3\xF0\xF3\xEF\xEF\xE0 \xD4-11\r\n2002/3/5  9:7:0";
const std::string kRow1 = "\r\nN1 | m=1.00 L=0.15 r=0.02 t1=19.37 t2=38.05 n1=10 n2=20 T10=1.94 T20=1.9 Tsr=1,92 J=0.031";
const std::string kRow2 = "\r\nN2 | m=0.50 L=0.20 r=0.03 t1=20.00 t2=40.99 n1=10 n2=20 T10= T20= Tsr= J=";

TEST_F(DravinJournalTest, BlockHoldsTheRecordedRunsByteForByte)
{
    RecordTwoRuns();
    QCoreApplication::processEvents();
    lab.time.Advance(200ms);
    AnswerStudentDialog("Иванов", "Ф-11");
    Click(IDC_SAVE_RESULTS);
    EXPECT_EQ(JournalBytes(), kHeader + kRow1 + kRow2 + "\r\n");
    EXPECT_TRUE(lab.platform.messages.empty());
    lab.time.Advance(200ms);
    EXPECT_EQ(testing_support::Spoken(dlg), "Результаты записаны в " + Journal().string()) << "a screen reader hears it";

    AnswerStudentDialog("Иванов", "Ф-11");
    Click(IDC_SAVE_RESULTS);
    EXPECT_EQ(JournalBytes(), kHeader + kRow1 + kRow2 + "\r\n" + kHeader + kRow1 + kRow2 + "\r\n")
        << "a second save appends the block again";
}

TEST_F(DravinJournalTest, CancelledDialogStillSavesWithoutNames)
{
    RecordTwoRuns();
    AnswerStudentDialog("Петров", "Ф-12", false);
    Click(IDC_SAVE_RESULTS);
    EXPECT_EQ(JournalBytes(), "\r\n, \xE3\xF0\xF3\xEF\xEF\xE0 \r\n2002/3/5  9:7:0" + kRow1 + kRow2 + "\r\n");
}

TEST_F(DravinJournalTest, FiveRunsOfTheRealProcedureMakeFiveRecords)
{
    Click(IDC_UPDATE);
    for (int run = 1; run <= 5; ++run)
        DoRun(30, 30);
    ASSERT_TRUE(Enabled(IDC_SAVE_RESULTS));
    AnswerStudentDialog("Иванов", "Ф-11");
    Click(IDC_SAVE_RESULTS);
    const std::string journal = JournalBytes();
    for (const char* record : {"\r\nN1 | m=1.00 L=0.15 r=0.02 t1=", "\r\nN5 | m=1.00"})
        EXPECT_NE(journal.find(record), std::string::npos) << record;
    EXPECT_EQ(journal.find("N6"), std::string::npos);
    EXPECT_EQ(journal.substr(journal.size() - 2), "\r\n");
}

TEST_F(DravinJournalTest, UnwritableFolderIsReportedAndTheSaveCanBeTriedAgain)
{
    RecordTwoRuns();
    std::ofstream(lab.platform.fizikaDir) << "a file where the folder should be";
    AnswerStudentDialog("Иванов", "Ф-11");
    Click(IDC_SAVE_RESULTS);
    ASSERT_EQ(lab.platform.messages.size(), 1u);
    EXPECT_NE(lab.platform.messages[0].find(Journal().string()), std::string::npos) << lab.platform.messages[0];
    EXPECT_TRUE(Enabled(IDC_SAVE_RESULTS));
    EXPECT_EQ(dlg.m_pendulum.m_nRuns, 2);
    EXPECT_EQ(Shown(kT10Ids[1]), "1.94");

    std::filesystem::remove(lab.platform.fizikaDir);
    AnswerStudentDialog("Иванов", "Ф-11");
    Click(IDC_SAVE_RESULTS);
    EXPECT_EQ(JournalBytes(), kHeader + kRow1 + kRow2 + "\r\n");
}

TEST_F(DravinJournalTest, APastedLineBreakOrNulForgesNoRecordAndCutsNoField)
{
    RecordTwoRuns();
    testing_support::ControlOf(dlg, kT10Ids[1])->setProperty("text", QString("1.9\r\nN9 | forged"));
    testing_support::ControlOf(dlg, kJIds[1])->setProperty("text", QString::fromUtf8("3.8\0hidden", 10));
    AnswerStudentDialog("Иванов", "Ф-11");
    Click(IDC_SAVE_RESULTS);
    const std::string journal = JournalBytes();
    EXPECT_EQ(journal.find("\r\nN9"), std::string::npos) << journal;
    EXPECT_NE(journal.find("T10=1.9  N9 | forged T20=1.9"), std::string::npos) << journal;
    EXPECT_NE(journal.find("J=3.8 hidden\r\n"), std::string::npos) << journal;
}

TEST_F(DravinJournalTest, ClosingAsksWhileRunsAreUnsavedAndNotAfterASave)
{
    dlg.MakeMainWindow();
    Click(IDC_UPDATE);
    DoRun(50, 50);
    QWidget* field = testing_support::ControlOf(dlg, kT10Ids[1]);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_TRUE(testing_support::WidgetOf(dlg)->isVisible()) << "a stray Escape loses nothing";

    lab.platform.answers = {false};
    testing_support::WidgetOf(dlg)->close();
    EXPECT_TRUE(testing_support::WidgetOf(dlg)->isVisible()) << "Нет keeps the lab";
    EXPECT_EQ(lab.platform.questions.size(), 1u);

    dlg.GetDlgItem(IDC_SAVE_RESULTS).EnableWindow(true);
    AnswerStudentDialog("Иванов", "Ф-11");
    Click(IDC_SAVE_RESULTS);
    testing_support::WidgetOf(dlg)->close();
    EXPECT_FALSE(testing_support::WidgetOf(dlg)->isVisible()) << "saved: it closes without asking";
    EXPECT_EQ(lab.platform.questions.size(), 1u);
}

TEST_F(DravinJournalTest, AJournalAnotherProgramHoldsIsWaitedForWithoutFreezingTheLab)
{
    SaveWhileTheJournalIsHeld();
    lab.time.Advance(shell::AppendQueue::kLockWait / 2);
    ClickAt({580, 150});
    EXPECT_EQ(lab.platform.calculatorStarts, 1) << "the window takes input while the save waits";
    Type(kT20Ids[2], "3.9");
    EXPECT_TRUE(lab.platform.messages.empty());
    lock->Release();
    lab.time.Advance(shell::AppendQueue::kRetryEvery);
    EXPECT_EQ(JournalBytes(), kHeader + kRow1 + kRow2 + "\r\n") << "written once the other program lets go";
    EXPECT_TRUE(lab.platform.messages.empty());
    EXPECT_TRUE(dlg.HasUnsavedResults()) << "what was typed after the press is not in the block";
    Type(kT20Ids[2], "");
    EXPECT_FALSE(dlg.HasUnsavedResults()) << "the runs went into the block";
}

TEST_F(DravinJournalTest, AJournalHeldTooLongIsReportedBusyAndEverythingStaysForAnotherTry)
{
    SaveWhileTheJournalIsHeld();
    Click(IDC_SAVE_RESULTS);  // pressed again while the first waits: nothing more
    lab.time.Advance(shell::AppendQueue::kLockWait - shell::AppendQueue::kRetryEvery);
    EXPECT_TRUE(lab.platform.messages.empty());
    EXPECT_EQ(testing_support::Spoken(dlg), "Журнал занят другой программой.") << "a screen reader hears the wait";
    lab.time.Advance(shell::AppendQueue::kRetryEvery);
    ASSERT_EQ(lab.platform.messages.size(), 1u);
    EXPECT_NE(lab.platform.messages[0].find(Journal().string() + "\nЖурнал занят другой программой."), std::string::npos)
        << lab.platform.messages[0];
    EXPECT_EQ(JournalBytes(), "");
    EXPECT_TRUE(dlg.HasUnsavedResults());
    EXPECT_TRUE(Enabled(IDC_SAVE_RESULTS));
    EXPECT_EQ(Shown(kT10Ids[1]), "1.94");

    lock->Release();
    AnswerStudentDialog("Иванов", "Ф-11");
    Click(IDC_SAVE_RESULTS);
    std::string header = kHeader;
    header.replace(header.find("9:7:0"), 5, "9:7:2");
    EXPECT_EQ(JournalBytes(), header + kRow1 + kRow2 + "\r\n") << "one block, of this save: the one given up is not written late";
}

TEST_F(DravinJournalTest, ALinkAtTheJournalsPlaceOrInItsFolderPathIsRefused)
{
    const std::filesystem::path outside = lab.folder.Path() / "outside";
    const std::pair<const char*, std::function<void()>> links[] = {
        {"the journal", [&] {
             std::filesystem::create_directories(Journal().parent_path());
             std::filesystem::create_symlink(outside / "results.txt", Journal());
         }},
        {"its folder", [&] {
             std::filesystem::create_directories(lab.platform.fizikaDir);
             std::filesystem::create_directory_symlink(outside, Journal().parent_path());
         }},
    };
    RecordTwoRuns();
    for (const auto& [what, link] : links) {
        std::filesystem::remove_all(lab.platform.fizikaDir);
        std::filesystem::remove_all(outside);
        std::filesystem::create_directory(outside);
        std::ofstream(outside / "results.txt") << "another file\n";
        link();
        lab.platform.messages.clear();
        AnswerStudentDialog("Иванов", "Ф-11");
        Click(IDC_SAVE_RESULTS);
        ASSERT_EQ(lab.platform.messages.size(), 1u) << what;
        EXPECT_NE(lab.platform.messages[0].find(Journal().string() + "\nЭто не обычный файл"), std::string::npos)
            << lab.platform.messages[0];
        EXPECT_EQ(testing_support::ReadBytes(outside / "results.txt"), "another file\n") << what;
        EXPECT_TRUE(Enabled(IDC_SAVE_RESULTS));
    }
}

TEST_F(DravinJournalTest, StartingOverWithUnsavedRunsAsksAndNoChangesNothing)
{
    FiveRuns();
    ASSERT_TRUE(Enabled(IDC_RESTART));
    testing_support::StartOverRefusedThenAgreed(*this, lab.platform, IDC_RESTART, [this] { return State(); });
    EXPECT_EQ(dlg.m_nStage, Stage::WaitingForConstants);
    EXPECT_EQ(Buttons(), (Names{"Обновить"}));
    EXPECT_EQ(dlg.m_pendulum.m_nRuns, 0);
    EXPECT_EQ(Shown(kJIds[1]), "0.031") << "the typed table stays";
    EXPECT_FALSE(dlg.HasUnsavedResults()) << "the student chose to drop them: closing asks no more";
}

TEST_F(DravinJournalTest, AfterASaveStartingOverAsksNothingButTypingIntoTheTableIsUnsavedAgain)
{
    FiveRuns();
    AnswerStudentDialog("Иванов", "Ф-11");
    Click(IDC_SAVE_RESULTS);
    EXPECT_FALSE(dlg.HasUnsavedResults());
    Type(kJIds[2], "0.032");
    EXPECT_TRUE(dlg.HasUnsavedResults()) << "J typed after the save";
    dlg.MakeMainWindow();
    lab.platform.answers = {false};
    testing_support::WidgetOf(dlg)->close();
    EXPECT_TRUE(testing_support::WidgetOf(dlg)->isVisible());
    ASSERT_EQ(lab.platform.questions.size(), 1u);

    Type(kJIds[2], "");
    EXPECT_FALSE(dlg.HasUnsavedResults()) << "the table as it was saved";
    Click(IDC_RESTART);
    EXPECT_EQ(lab.platform.questions.size(), 1u);
    EXPECT_EQ(dlg.m_nStage, Stage::WaitingForConstants);
}

TEST_F(DravinJournalTest, TableValuesTheJournalCannotStoreAreQuestionedBeforeSaving)
{
    RecordTwoRuns();
    Type(kJIds[2], "0.03 кг·м²");
    lab.platform.answers = {false};
    Click(IDC_SAVE_RESULTS);
    ASSERT_EQ(lab.platform.questions.size(), 1u);
    EXPECT_EQ(lab.platform.questions[0].rfind("В таблице результатов есть знаки, которых нет в кодировке журнала", 0), 0u)
        << lab.platform.questions[0];
    EXPECT_FALSE(std::filesystem::exists(Journal())) << "Нет: back to the table, nothing saved";
    EXPECT_EQ(testing_support::WidgetOf(dlg)->focusWidget(), testing_support::ControlOf(dlg, kJIds[2]));

    lab.platform.answers = {true};
    AnswerStudentDialog("Иванов", "Ф-11");
    Click(IDC_SAVE_RESULTS);
    EXPECT_NE(JournalBytes().find(" J=0.03 \xEA\xE3\xB7\xEC?\r\n"), std::string::npos) << "saved as agreed";
}

TEST_F(DravinJournalTest, ANameTheJournalCannotStoreIsQuestionedBeforeSaving)
{
    RecordTwoRuns();
    lab.platform.answers = {true};
    AnswerStudentDialog("Жұмабаев", "Ф-11");
    Click(IDC_SAVE_RESULTS);
    ASSERT_EQ(lab.platform.questions.size(), 1u);
    EXPECT_NE(JournalBytes().find("\xC6?\xEC\xE0\xE1\xE0\xE5\xE2, "), std::string::npos) << "saved anyway, as agreed";
}

}  // namespace
}  // namespace dravin_testing
