#include "shell/records/class_list.h"

#include "tests/support/files.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

namespace records_testing {
namespace {

using records::ListedStudent;

// Class lists as spreadsheets and editors save them: each reads to the same students.
TEST(ClassList, ReadsTheFormsSpreadsheetsSave)
{
    const std::vector<ListedStudent> expected{{"Иванов", "Иван", "ИС-11"}, {"Петрова", "Анна, Мария", "ИС-11"}};
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"RFC 4180, a header, a quoted comma", "Фамилия,Имя,Группа\r\nИванов,Иван,ИС-11\r\nПетрова,\"Анна, Мария\",ИС-11\r\n"},
        {"semicolons with a byte-order mark, no header",
         "\xEF\xBB\xBFИванов;Иван;ИС-11\nПетрова;\"Анна, Мария\";ИС-11\n"},
        {"Windows-1251 semicolons, a header in another order, blank lines and blanks around fields",
         "\xC3\xF0\xF3\xEF\xEF\xE0;\xD4\xE0\xEC\xE8\xEB\xE8\xFF;\xC8\xEC\xFF\r\n\r\n"
         "\xC8\xD1-11; \xC8\xE2\xE0\xED\xEE\xE2 ;\xC8\xE2\xE0\xED\r\n\xC8\xD1-11;\xCF\xE5\xF2\xF0\xEE\xE2\xE0;\"\xC0\xED\xED\xE0, \xCC\xE0\xF0\xE8\xFF\"\r\n;;\r\n"},
        {"tabs, the last line without its line end", "Иванов\tИван\tИС-11\nПетрова\tАнна, Мария\tИС-11"},
    };
    for (const auto& c : cases) {
        const records::ClassListReading reading = records::ReadClassListCsv(c.bytes);
        EXPECT_EQ(reading.students, expected) << c.what;
        EXPECT_TRUE(reading.problems.empty()) << c.what;
    }
}

// A line without a surname is reported with its line, quoted line breaks counted, and the
// others are read.
TEST(ClassList, ALineWithoutASurnameIsReportedAndTheRestRead)
{
    const records::ClassListReading reading =
        records::ReadClassListCsv("Сидоров,\"Пётр\nПавлович\",ИС-12\r\n,Иван,ИС-12\r\nКузнецов,Олег,ИС-12\r\n");
    ASSERT_EQ(reading.students.size(), 2u);
    EXPECT_EQ(reading.students[0].name, "Пётр\nПавлович");
    EXPECT_EQ(reading.students[1].surname, "Кузнецов");
    EXPECT_EQ(reading.problems, std::vector<std::string>{"строка 3: нет фамилии"});
}

// A workbook a spreadsheet saves: its strings shared or inline, a group typed as a number, a
// header in its own order; a file that is no workbook is said to be none.
TEST(ClassList, ReadsTheFirstSheetOfAWorkbook)
{
    testing_support::TemporaryFolder temporary;
    for (const bool inlineStrings : {false, true}) {
        const std::string file = (temporary.Path() / (inlineStrings ? "inline.xlsx" : "shared.xlsx")).string();
        lxw_workbook_options options{};
        options.constant_memory = inlineStrings ? LXW_TRUE : LXW_FALSE;
        options.tmpdir = nullptr;
        lxw_workbook* book = workbook_new_opt(file.c_str(), &options);
        lxw_worksheet* sheet = workbook_add_worksheet(book, "Список");
        worksheet_write_string(sheet, 0, 0, "Группа", nullptr);
        worksheet_write_string(sheet, 0, 1, "Фамилия", nullptr);
        worksheet_write_string(sheet, 0, 2, "Имя", nullptr);
        worksheet_write_number(sheet, 1, 0, 11, nullptr);
        worksheet_write_string(sheet, 1, 1, "Орлова & <Ко>", nullptr);
        worksheet_write_string(sheet, 1, 2, "Вера", nullptr);
        worksheet_write_string(sheet, 3, 1, "Кузин", nullptr);
        worksheet_write_string(sheet, 4, 2, "Безфамильный", nullptr);
        ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
        const records::ClassListReading reading = records::ReadClassListXlsx(testing_support::ReadBytes(file));
        EXPECT_EQ(reading.students, (std::vector<ListedStudent>{{"Орлова & <Ко>", "Вера", "11"}, {"Кузин", "", ""}}))
            << (inlineStrings ? "inline strings" : "shared strings");
        EXPECT_EQ(reading.problems, std::vector<std::string>{"строка 5: нет фамилии"});
    }
    EXPECT_EQ(records::ReadClassListXlsx("Фамилия;Имя;Группа\r\n").problems,
              std::vector<std::string>{"это не книга .xlsx или в ней нет первого листа"});
}

// A list typed in: surname, then the name, the group given for all.
TEST(ClassList, ATypedListTakesTheGroupGiven)
{
    EXPECT_EQ(records::ReadTypedList("  Иванов  Иван Петрович\r\n\nПетрова\n", "ИС-11"),
              (std::vector<ListedStudent>{{"Иванов", "Иван Петрович", "ИС-11"}, {"Петрова", "", "ИС-11"}}));
}

}  // namespace
}  // namespace records_testing
