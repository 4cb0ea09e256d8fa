#include "shell/journal.h"
#include "tests/support/scoped_language.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <utility>

namespace {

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

TEST(JournalFailureMessage, NamesTheFileAndSaysWhy)
{
    const std::filesystem::path file = "/home/student/fizika/Dravin/results.txt";
    const std::pair<shell::WriteFault, const char*> cases[] = {
        {shell::WriteFault::DiskFull, "нет места"},
        {shell::WriteFault::NoPermission, "Нет прав"},
        {shell::WriteFault::ReadOnlyFileSystem, "только для чтения"},
        {shell::WriteFault::FileBusy, "Журнал занят другой программой."},
        {shell::WriteFault::NotOrdinaryFile, "не обычный файл"},
        {shell::WriteFault::FolderNotMade, "Папку"},
    };
    for (const auto& [fault, reason] : cases) {
        const std::string message = shell::JournalFailureMessage(file, shell::WriteOutcome::Failed(fault));
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find(reason), std::string::npos) << message;
        EXPECT_EQ(message.find("Проверьте"), std::string::npos) << "it says why, not what might be wrong";
    }
    EXPECT_NE(shell::JournalFailureMessage(file, shell::WriteOutcome::Failed(shell::WriteFault::Other, EIO)).find(std::to_string(EIO)),
              std::string::npos);
}

// A failure with no reason of its own says the system's error number in the programs'
// language, as every other reason does; Russian as before by default.
TEST(JournalFailureMessage, TheSystemsErrorNumberSpeaksTheProgramsLanguage)
{
    const shell::WriteOutcome failure = shell::WriteOutcome::Failed(shell::WriteFault::Other, 75);
    EXPECT_NE(shell::JournalFailureMessage("r.txt", failure).find("\nСистема сообщила об ошибке номер 75.\n"), std::string::npos);
    const testing_support::ScopedLanguage english("en_US.UTF-8");
    const std::string message = shell::JournalFailureMessage("r.txt", failure);
    EXPECT_NE(message.find("\nThe system reported error number 75.\n"), std::string::npos) << message;
}

}  // namespace
