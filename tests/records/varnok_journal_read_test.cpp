#include "tests/records/journal_bytes.h"
#include "tests/support/student_dialog_answer.h"
#include "tests/varnok/varnok_fixture.h"

#include "shell/core/format.h"
#include "shell/records/record_checks.h"

namespace varnok_testing {
namespace {

// Two experiments saved by Varnok's own save and read back: h and h1 as the table shows
// them and γ, which the reader's check finds right; closing asks only before the save.
TEST_F(VarnokTest, TheFinalTableIsABlockTheReaderReadsAndChecks)
{
    ClickAt(Button::Start);
    ClickAt(Button::Continue);
    DoExperiment(0, 1);
    ClickAt(Button::Continue);
    DoExperiment(99, 2);
    EXPECT_TRUE(view.HasUnsavedResults());
    testing_support::AnswerStudentDialog("Петрова", "Ф-12");
    view.OnSaveResults();
    EXPECT_FALSE(view.HasUnsavedResults());

    const records_testing::ReadFolder read(lab.platform.fizikaDir);
    ASSERT_EQ(read.folder.Files().size(), 1u);
    const records::JournalFile& journal = read.File(0);
    EXPECT_EQ(journal.GetLab(), records::Lab::Varnok);
    EXPECT_TRUE(journal.Unread().empty());
    ASSERT_EQ(journal.Blocks().size(), 1u);
    const records::Block& block = journal.Blocks()[0];
    EXPECT_EQ(block.group, "Ф-12");
    EXPECT_EQ(block.marks, 0);
    const auto rows = records::CheckBlock(block).records;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].cells[1].text, "600");
    EXPECT_EQ(rows[1].cells[2].text, shell::Printf("%.0f", a().m_aH1[2] * 1000.0));
    EXPECT_NEAR(*rows[1].cells[3].number, a().m_aGamma[2], 0.0005);
}

}  // namespace
}  // namespace varnok_testing
