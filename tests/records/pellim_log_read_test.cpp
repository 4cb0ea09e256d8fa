#include "tests/pellim/pellim_fixture.h"
#include "tests/records/journal_bytes.h"

#include "shell/records/expected_ranges.h"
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

// A series as the program leads it, read back: the paths the reader assumes are those the
// pulley starts at, and each run's g, worked out from them, lies within the guide's bounds.
TEST_F(PellimTest, EachRunOfASeriesGivesGWithinTheBoundsOfARun)
{
    EXPECT_DOUBLE_EQ(std::stod(Shown(IDC_S1)), records::expected::kPellimS1);
    EXPECT_DOUBLE_EQ(std::stod(Shown(IDC_S2)), records::expected::kPellimS2);
    lab.time.Advance(100ms);
    for (int run = 0; run < 5; ++run) {
        Prepare();
        DoRun(run % 2 ? 8999 : 0);
        if (run < 4)
            Click(IDC_RUN);  // Повторить
    }
    const records_testing::ReadFolder read(dlg.m_log.Path().parent_path());
    ASSERT_EQ(read.File(0).Blocks().size(), 1u);
    const records::CheckedBlock checked = records::CheckBlock(read.File(0).Blocks()[0]);
    ASSERT_EQ(checked.records.size(), 5u);
    for (const records::Record& record : checked.records) {
        ASSERT_TRUE(record.cells[4].number) << "g worked out for row " << record.cells[0].text;
        EXPECT_EQ(record.cells[4].outsideExpected, "") << "g " << *record.cells[4].number;
    }
    EXPECT_EQ(checked.outsideExpected, 0);
}

}  // namespace
}  // namespace pellim_testing
