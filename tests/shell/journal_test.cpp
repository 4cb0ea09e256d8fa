#include "shell/journal.h"
#include "tests/support/fake_platform.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using testing_support::ReadBytes;

TEST(JournalBlockOpening, HeaderAndUnpaddedDate)
{
    EXPECT_EQ(shell::JournalBlockOpening("Иванов", "Ф-11", {2002, 3, 5, 9, 7, 0}), "\nИванов, группа Ф-11\n2002/3/5  9:7:0");
    EXPECT_EQ(shell::JournalBlockOpening("", "", {2026, 12, 24, 23, 59, 59}), "\n, группа \n2026/12/24  23:59:59");
    EXPECT_EQ(shell::JournalBlockOpening("Иванов\r\nПётр", "Ф\n11", {2002, 3, 5, 9, 7, 0}),
              "\nИванов  Пётр, группа Ф 11\n2002/3/5  9:7:0")
        << "a pasted line break stays on the header's line";
}

TEST(JournalText, APastedLineCanNeitherForgeARecordNorCutAField)
{
    EXPECT_EQ(shell::OneLine("1.9\r\nN9 | forged"), "1.9  N9 | forged");
    EXPECT_EQ(shell::OneLine("1.9\rN9"), "1.9 N9");
    EXPECT_EQ(shell::OneLine(std::string("3.8\0hidden", 10)), "3.8 hidden");
    EXPECT_EQ(shell::OneLine("Пётр\t"), "Пётр ");
}

TEST(AppendToJournal, CreatesFoldersAndAppendsInTheCodePage)
{
    testing_support::TemporaryFolder folder;
    const auto file = folder.Path() / "fizika" / "Dravin" / "results.txt";
    EXPECT_FALSE(shell::AppendToJournal(file, "\nА\n"));
    EXPECT_FALSE(shell::AppendToJournal(file, "\nБ中\n"));
    EXPECT_EQ(ReadBytes(file), "\r\n\xC0\r\n\r\n\xC1?\r\n");
}

TEST(AppendToJournal, KeepsAFolderNameThatIsNotUtf8)
{
    testing_support::TemporaryFolder folder;
    const auto file = folder.Path() / "fizika\xFF\xFE" / "Dravin" / "results.txt";
    EXPECT_FALSE(shell::AppendToJournal(file, "\nА\n"));
    EXPECT_EQ(ReadBytes(file), "\r\n\xC0\r\n");
}

TEST(AppendToJournal, ReportsAFileThatCannotBeWritten)
{
    testing_support::TemporaryFolder folder;
    std::ofstream(folder.Path() / "fizika") << "a file where the folder should be";
    const auto file = folder.Path() / "fizika" / "Dravin" / "results.txt";
    const std::optional<std::string> failure = shell::AppendToJournal(file, "\nА\n");
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find(file.string()), std::string::npos) << *failure;
}

}  // namespace
