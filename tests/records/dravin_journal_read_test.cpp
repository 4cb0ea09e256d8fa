#include "tests/dravin/dravin_fixture.h"
#include "tests/records/journal_bytes.h"
#include "tests/support/student_dialog_answer.h"

#include "shell/core/format.h"
#include "shell/records/record_checks.h"

namespace dravin_testing {
namespace {

// Five runs of the real procedure saved by the lab itself, with one period typed wrong,
// read back: who, when, every run, and the wrong period marked.
TEST_F(DravinTest, TheReaderReadsWhatTheLabSavedAndMarksAWrongPeriod)
{
    Click(IDC_UPDATE);
    for (int run = 1; run <= 5; ++run)
        DoRun(30 + run, 30);
    const PendulumModel& p = dlg.m_pendulum;
    Type(kT10Ids[1], shell::Printf("%.2f", p.m_aT1[1] / 10 + 0.2));
    Type(kT10Ids[2], shell::Printf("%.2f", p.m_aT1[2] / 10));
    Type(kT20Ids[2], shell::Printf("%.2f", p.m_aT2[2] / 20).replace(1, 1, ","));
    testing_support::AnswerStudentDialog("Иванов", "Ф-11");
    Click(IDC_SAVE_RESULTS);

    const records_testing::ReadFolder read(lab.platform.fizikaDir);
    ASSERT_EQ(read.folder.Files().size(), 1u);
    const records::JournalFile& journal = read.File(0);
    EXPECT_EQ(records_testing::AccountedBytes(journal), journal.Reader().BytesRead());
    ASSERT_EQ(journal.Blocks().size(), 1u);
    const records::Block& block = journal.Blocks()[0];
    EXPECT_EQ(block.lab, records::Lab::Dravin);
    EXPECT_EQ(block.surname, "Иванов");
    EXPECT_EQ(block.group, "Ф-11");
    EXPECT_EQ(block.when->Text().substr(0, 10), "2002-03-05");
    EXPECT_EQ(block.marks, 1);
    const records::CheckedBlock checked = records::CheckBlock(block);
    ASSERT_EQ(checked.records.size(), 5u);
    EXPECT_EQ(checked.records[0].cells[4].text, shell::Printf("%.2f", p.m_aT1[1]));
    EXPECT_EQ(checked.records[0].cells[8].mark, records::Mark::Disagrees);
    EXPECT_EQ(checked.records[1].cells[8].mark, records::Mark::None);
    EXPECT_EQ(checked.records[1].cells[9].mark, records::Mark::None) << "a comma is a decimal separator";
}

}  // namespace
}  // namespace dravin_testing
