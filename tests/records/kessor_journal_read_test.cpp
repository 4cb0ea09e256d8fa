#include "tests/kessor/kessor_fixture.h"
#include "tests/records/journal_bytes.h"
#include "tests/support/student_dialog_answer.h"

#include "shell/core/format.h"
#include "shell/records/record_checks.h"

namespace kessor_testing {
namespace {

std::filesystem::path Journal(const testing_support::TestServices& lab)
{
    return lab.platform.fizikaDir / "Kessor" / "results.txt";
}

// Runs saved by Kessor's own save and read back: a block per save with a record per
// finished run of the table; closing asks only while a finished run is not in the journal.
TEST_F(KessorTest, SavedTablesAreBlocksTheReaderReadsAndClosingAsksBeforeLosingThem)
{
    EXPECT_FALSE(view.HasUnsavedResults());
    Choose(Answer::Elastic);
    DoRun();
    DoRun(5, 3);
    EXPECT_TRUE(view.HasUnsavedResults());
    lab.platform.answers = {false};
    EXPECT_FALSE(view.MayClose()) << "Нет keeps the lab";

    testing_support::AnswerStudentDialog("Иванов", "Ф-11");
    view.OnSaveResults();
    EXPECT_FALSE(view.HasUnsavedResults());
    EXPECT_TRUE(view.MayClose());
    lab.random.Push({0, 0});
    Click(kPrepare);
    EXPECT_FALSE(view.HasUnsavedResults()) << "a run not yet made is nothing to lose";
    Click(kStart);
    SwingToTheEnd();
    EXPECT_TRUE(view.HasUnsavedResults());
    testing_support::AnswerStudentDialog("Иванов", "Ф-11");
    view.OnSaveResults();

    const std::string bytes = testing_support::ReadBytes(Journal(lab));
    EXPECT_NE(bytes.find("\r\nN2 | elastic phi1=9.0 phi1'="), std::string::npos) << bytes;
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    const records_testing::ReadFolder read(lab.platform.fizikaDir);
    ASSERT_EQ(read.folder.Files().size(), 1u);
    EXPECT_TRUE(read.File(0).Unread().empty());
    const auto& blocks = read.File(0).Blocks();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].surname, "Иванов");
    EXPECT_EQ(blocks[0].Runs(), 2);
    EXPECT_EQ(blocks[1].Runs(), 3) << "the table's every finished run, again";
    for (const records::Block& block : blocks)
        EXPECT_EQ(block.marks, 0);
    const auto elastic = records::CheckBlock(blocks[0]).records;
    EXPECT_EQ(elastic[1].cells[3].text, shell::Printf("%.2f", view.m_apparatus.m_aPhi1After[1]));
    EXPECT_EQ(elastic[1].cells[1].text, "упругий");
    EXPECT_TRUE(elastic[1].cells[8].number) << "p′/p is worked out";
}

TEST_F(KessorTest, AnEmptyTableIsNotSaved)
{
    Choose(Answer::Elastic);
    view.OnSaveResults();
    EXPECT_EQ(lab.platform.messages.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(Journal(lab)));
}

}  // namespace
}  // namespace kessor_testing
