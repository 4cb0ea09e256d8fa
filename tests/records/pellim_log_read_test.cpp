#include "tests/pellim/pellim_fixture.h"
#include "tests/records/journal_bytes.h"

#include "shell/records/record_checks.h"

namespace pellim_testing {
namespace {

// A series of the lab's own log read back: a block dated by its start, a record for the run
// with the values of the lab's table.
TEST_F(PellimTest, TheReaderReadsTheLabsLogAsSeries)
{
    lab.time.Advance(100ms);
    Prepare();
    DoRun();

    const records_testing::ReadFolder read(dlg.m_log.Path().parent_path());
    ASSERT_EQ(read.folder.Files().size(), 1u);
    const records::JournalFile& log = read.File(0);
    EXPECT_TRUE(log.Unread().empty());
    ASSERT_EQ(log.Blocks().size(), 1u);
    const records::Block& series = log.Blocks()[0];
    EXPECT_EQ(series.lab, records::Lab::Pellim);
    EXPECT_EQ(series.when->Text(), "2002-03-05 09:07:00");
    EXPECT_EQ(series.marks, 0);
    const records::CheckedBlock checked = records::CheckBlock(series);
    ASSERT_EQ(checked.records.size(), 1u);
    EXPECT_EQ(checked.records[0].cells[0].text, "1");
    EXPECT_TRUE(checked.records[0].cells[3].number) << "t is a number";
}

}  // namespace
}  // namespace pellim_testing
