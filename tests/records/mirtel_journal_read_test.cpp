#include "tests/mirtel/mirtel_fixture.h"
#include "tests/records/journal_bytes.h"
#include "tests/support/student_dialog_answer.h"

#include "shell/records/record_checks.h"

namespace mirtel_testing {
namespace {

// Two saves by the lab itself, the second after a student typed a wrong mean: each save is
// a block of five records, and only the wrong mean is marked, in the second.
TEST_F(MirtelTest, TheReaderReadsEachSaveOfTheLabAndMarksAWrongMean)
{
    FlywheelModel& model = dlg.m_model;
    model.m_aR[1] = 0.017f, model.m_aT[1] = 37.84f;
    model.m_aR[2] = 0.03f, model.m_aT[2] = 41.5f;
    dlg.UpdateData(false);
    Type(kJIds[1], "0,06");
    Type(kJIds[2], "0.08");
    Type(kJsIds[1], "0.07");
    dlg.GetDlgItem(IDC_SAVE_RESULTS).EnableWindow(true);
    testing_support::AnswerStudentDialog("Петров", "Ф-12");
    Click(IDC_SAVE_RESULTS);
    Type(kJsIds[1], "0.09");
    testing_support::AnswerStudentDialog("Петров", "Ф-12");
    Click(IDC_SAVE_RESULTS);

    const records_testing::ReadFolder read(lab.platform.fizikaDir);
    ASSERT_EQ(read.folder.Files().size(), 1u);
    const auto& blocks = read.File(0).Blocks();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_TRUE(read.File(0).Unread().empty());
    for (const records::Block& block : blocks) {
        EXPECT_EQ(block.lab, records::Lab::Mirtel);
        EXPECT_EQ(block.surname, "Петров");
        EXPECT_EQ(block.Runs(), 5);
        EXPECT_DOUBLE_EQ(*block.result, 0.07);
    }
    EXPECT_EQ(blocks[0].marks, 0);
    EXPECT_EQ(blocks[1].marks, 1);
    EXPECT_EQ(records::CheckBlock(blocks[1]).records[0].cells[6].reason, "среднее введённых J = 0.07, записано 0.09");
}

}  // namespace
}  // namespace mirtel_testing
