#include "pellim_fixture.h"

#include "tests/support/full_disk.h"
#include "tests/support/held_lock.h"
#include "tests/support/start_over.h"

#include <QPushButton>

#include <filesystem>

namespace pellim_testing {
namespace {

const std::string kSeparator = "---------------------------------------------\r\n";
// "Опыт начат, " and "Опыт окончен, " in Windows-1251.
const std::string kBegun = "\xCE\xEF\xFB\xF2 \xED\xE0\xF7\xE0\xF2, ";
const std::string kEnded = "\xCE\xEF\xFB\xF2 \xEE\xEA\xEE\xED\xF7\xE5\xED, ";

struct PellimLogTest : PellimTest {
    // The fifth run of a series, so that From-the-start opens.
    void FifthRun()
    {
        Prepare();
        dlg.m_nDone = 4;
        DoRun();
        ASSERT_EQ(Buttons(), (Names{"Сначала"}));
    }
    // The next run of a series: Повторить, Подготовка and the run.
    void NextRun()
    {
        Click(IDC_RUN);
        Prepare();
        DoRun();
    }
    // From-the-start, pressed even where its button has just been hidden.
    void Restart() { qobject_cast<QPushButton*>(testing_support::ControlOf(dlg, IDC_RESTART))->click(); }
};

TEST_F(PellimLogTest, SeriesAndRestartsAreLoggedByteForByte)
{
    lab.time.Advance(99ms);
    EXPECT_EQ(LogBytes(), "") << "nothing before the start line is due";
    lab.time.Advance(1ms);
    EXPECT_EQ(LogBytes(), kSeparator + kBegun + "2002/3/5 9:7:0\r\n");
    FifthRun();
    EXPECT_EQ(LogBytes(), kSeparator + kBegun + "2002/3/5 9:7:0\r\n" + " 5         | 0.100     | 0.600    | 0.645      | \r\n")
        << "a row is in the file as soon as it is in the table";
    Restart();
    Restart();
    lab.time.Advance(10ms);
    Restart();
    lab.time.Advance(10ms);
    EXPECT_EQ(LogBytes(), kSeparator + kBegun + "2002/3/5 9:7:0\r\n" + " 5         | 0.100     | 0.600    | 0.645      | \r\n" +
                              kEnded + "2002/3/5 9:7:8\r\n" + kSeparator + kEnded + "2002/3/5 9:7:8\r\n" + kSeparator +
                              kSeparator + kBegun + "2002/3/5 9:7:8\r\n" + kEnded + "2002/3/5 9:7:8\r\n" + kSeparator +
                              kSeparator + kBegun + "2002/3/5 9:7:8\r\n");
}

TEST_F(PellimLogTest, ALaterStartAppendsToWhatTheLogHolds)
{
    {
        std::ofstream earlier(dlg.m_log.Path(), std::ios::binary);
        earlier << "earlier series\r\n";
    }
    lab.time.Advance(100ms);
    EXPECT_EQ(LogBytes(), "earlier series\r\n" + kSeparator + kBegun + "2002/3/5 9:7:0\r\n");
}

TEST_F(PellimLogTest, EveryLineThatCannotBeWrittenIsToldWithWhyAndTheLabGoesOn)
{
    std::filesystem::create_directory(dlg.m_log.Path());
    lab.time.Advance(100ms);
    FifthRun();
    lab.platform.answers = {true};  // row 5 is not in the log: yes, start over
    Restart();
    lab.time.Advance(10ms);
    const std::vector<std::string>& messages = lab.platform.messages;
    ASSERT_EQ(messages.size(), 4u);
    const char* lines[] = {": начало серии.", ": опыт 5.", ": конец серии.", ": начало серии."};
    for (std::size_t at = 0; at < messages.size(); ++at) {
        EXPECT_NE(messages[at].find((lab.folder.Path() / "Pellim.log").string() + lines[at]), std::string::npos) << messages[at];
        EXPECT_NE(messages[at].find("не обычный файл"), std::string::npos) << messages[at];
    }
    Prepare();
    DoRun();
    EXPECT_EQ(dlg.m_table.Row(0), (std::array<std::string, 4>{"1", "0.100", "0.600", "0.645"})) << "the results stay on screen";
}

TEST_F(PellimLogTest, RowsTheLogLacksAreNotDroppedWithoutAsking)
{
    lab.time.Advance(100ms);
    EXPECT_FALSE(dlg.HasUnsavedResults());
    // From here on a folder stands at the log's place.
    std::filesystem::remove(dlg.m_log.Path());
    std::filesystem::create_directory(dlg.m_log.Path());
    FifthRun();
    ASSERT_TRUE(dlg.HasUnsavedResults()) << "the table holds the only copy of row 5";
    testing_support::StartOverRefusedThenAgreed(*this, lab.platform, IDC_RESTART,
                                                [this] { return Listed(Buttons()) + " " + dlg.m_table.Row(4)[0]; });
    EXPECT_EQ(dlg.m_table.Row(4)[0], "") << "Да clears the table";
    EXPECT_FALSE(dlg.HasUnsavedResults());

    std::filesystem::remove(dlg.m_log.Path());
    lab.time.Advance(10ms);
    FifthRun();
    EXPECT_FALSE(dlg.HasUnsavedResults()) << "row 5 is in the log";
    lab.platform.questions.clear();
    Click(IDC_EXIT);
    EXPECT_TRUE(lab.platform.questions.empty());
    EXPECT_FALSE(Window()->isVisible());
}

TEST_F(PellimLogTest, ExitAsksWhileARowIsNotInTheLog)
{
    std::filesystem::create_directory(dlg.m_log.Path());
    lab.time.Advance(100ms);
    Prepare();
    DoRun();
    lab.platform.answers = {false};
    Click(IDC_EXIT);
    ASSERT_EQ(lab.platform.questions, std::vector<std::string>{"Результаты не сохранены. Закрыть программу?"});
    EXPECT_TRUE(Window()->isVisible()) << "Нет keeps the lab and its table";
    EXPECT_EQ(dlg.m_table.Row(0)[0], "1");
}

TEST_F(PellimLogTest, ARowLostToAFullDiskIsToldAndTheNextGoesInWhole)
{
    lab.time.Advance(100ms);
    Prepare();
    DoRun();
    const std::string beforeRow2 = LogBytes();
    {
        testing_support::DiskFullBeyond full(beforeRow2.size() + 5);
        ASSERT_TRUE(full.Set());
        NextRun();
    }
    ASSERT_EQ(lab.platform.messages.size(), 1u);
    EXPECT_NE(lab.platform.messages[0].find("Pellim.log: опыт 2.\nНа диске нет места."), std::string::npos)
        << lab.platform.messages[0];
    EXPECT_EQ(LogBytes(), beforeRow2) << "no torn half row";
    NextRun();
    EXPECT_EQ(LogBytes(), beforeRow2 + " 3         | 0.300     | 0.600    | 0.430      | \r\n");
    EXPECT_EQ(lab.platform.messages.size(), 1u);
}

TEST_F(PellimLogTest, ALogHeldByAnotherProgramIsWaitedForRowByRowWithoutStoppingTheLab)
{
    lab.time.Advance(100ms);
    const std::string begun = LogBytes();
    testing_support::LockHeldByAnotherProcess lock(dlg.m_log.Path());
    ASSERT_TRUE(lock.Held());
    Prepare();
    DoRun();
    EXPECT_EQ(dlg.m_table.Row(0), (std::array<std::string, 4>{"1", "0.100", "0.600", "0.645"}));
    EXPECT_EQ(Buttons(), (Names{"Запустить"})) << "the lab goes on while row 1 waits";
    EXPECT_EQ(LogBytes(), begun);
    EXPECT_TRUE(lab.platform.messages.empty());
    lab.time.Advance(shell::AppendQueue::kLockWait);
    ASSERT_EQ(lab.platform.messages.size(), 1u);
    EXPECT_NE(lab.platform.messages[0].find("Pellim.log: опыт 1.\nЖурнал занят другой программой."), std::string::npos)
        << lab.platform.messages[0];

    NextRun();
    lab.time.Advance(shell::AppendQueue::kLockWait / 2);
    lock.Release();
    lab.time.Advance(shell::AppendQueue::kRetryEvery);
    EXPECT_EQ(LogBytes(), begun + " 2         | 0.200     | 0.600    | 0.490      | \r\n") << "written once the lock is let go of";
    EXPECT_EQ(lab.platform.messages.size(), 1u);
}

}  // namespace
}  // namespace pellim_testing
