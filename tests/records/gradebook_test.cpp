#include "shell/records/gradebook.h"
#include "shell/records/gradebook_export.h"
#include "shell/records/gradebook_file.h"
#include "shell/records/gradebook_lock.h"
#include "tests/records/journal_bytes.h"
#include "tests/support/files.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace records_testing {
namespace {

using records::Lab;
using records::ListedStudent;
using records::TeacherMark;

const ListedStudent kSolovyov{"Соловьёв", "Илья", "ИС-11"};
const ListedStudent kOrlova{"Орлова", "Вера", "ИС-11"};

std::string DravinBlock(const std::string& header, const std::string& date, const std::string& T10)
{
    return "\r\n" + header + "\r\n" + date + "\r\nN1 | m=1.00 L=0.15 r=0.02 t1=19.37 t2=38.05 n1=10 n2=20 T10=" + T10 +
           " T20=1.90 Tsr=1.92 J=0.031\r\n";
}

// The list meets the journals through the folded names, and shows the journal's own
// spelling beside the list's; who has not done a lab shows as such; a saver not on the list
// gets a row of their own; the filter finds who has not done a lab.
TEST(Gradebook, RowsMatchSpellingsShowThemAndShowWhoHasNotDoneALab)
{
    testing_support::TemporaryFolder temporary;
    // "соловьев, ис11" in UTF-8, as edited by hand; then again, later, with a marked T10.
    AppendBytes(temporary.Path() / "pc1" / "Dravin" / "results.txt",
                DravinBlock("соловьев, группа ис11", "2002/3/5  9:7:0", "1.94") +
                    DravinBlock("соловьев, группа ис11", "2002/3/7  9:7:0", "1.84") +
                    DravinBlock("Кузин, группа ИС-11", "2002/3/6  9:7:0", "1.94"));
    const ReadFolder read(temporary.Path());
    records::GradebookData data;
    data.Add(kSolovyov);
    data.Add(kOrlova);
    data.marks[records::KeyOf(kSolovyov, Lab::Dravin)] = {"зачтено", "переделать J"};

    const std::vector<records::GradebookRow> rows = records::GradebookRows(data, records::AllBlocks(read.folder.Files()));
    ASSERT_EQ(rows.size(), 3u);
    const records::LabStanding& dravin = rows[0].In(Lab::Dravin);
    EXPECT_EQ(rows[0].student, kSolovyov) << "the list's spelling leads";
    EXPECT_EQ(dravin.blocks, 2);
    EXPECT_EQ(dravin.marks, 1) << "the latest save's marks";
    EXPECT_EQ(dravin.writtenAs, "соловьев, группа ис11");
    EXPECT_EQ(records::StandingText(Lab::Dravin, dravin), "07.03.2002, отмечено 1, вне ожидаемого 1");
    EXPECT_EQ(records::StandingText(Lab::Mirtel, rows[0].In(Lab::Mirtel)), "не сдано");
    EXPECT_EQ(records::StandingText(Lab::Pellim, rows[0].In(Lab::Pellim)), "—") << "Pellim's log names no student";
    const auto table = records::GradebookTable(rows);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0].size(), 19u);
    EXPECT_EQ(std::vector<std::string>(table[1].begin() + 12, table[1].begin() + 15),
              (std::vector<std::string>{"07.03.2002, отмечено 1, вне ожидаемого 1", "зачтено", "переделать J"})) << "Dravin's three columns";
    EXPECT_EQ(table[1].back(), "соловьев, группа ис11");
    EXPECT_EQ(table[3][2], "нет в списке");
    EXPECT_FALSE(rows[1].In(Lab::Dravin).Done());
    EXPECT_FALSE(rows[2].listed);
    EXPECT_EQ(rows[2].student.surname, "Кузин");
    EXPECT_TRUE(rows[2].In(Lab::Dravin).writtenAs.empty());

    records::GradebookFilter notDone{.group = "ис 11", .lab = Lab::Dravin, .onlyNotDone = true};
    EXPECT_FALSE(notDone.Passes(rows[0]));
    EXPECT_TRUE(notDone.Passes(rows[1]));
    const records::GradebookFilter search{.surnamePart = "СОЛОВЬЁВ"};
    EXPECT_TRUE(search.Passes(rows[0]));
    EXPECT_FALSE(search.Passes(rows[1]));
    EXPECT_EQ(records::GradebookGroups(rows), std::vector<std::string>{"ИС-11"});
}

// The export opens in a spreadsheet set up for Russian and runs nothing a name or comment
// holds; a file that cannot be written is said to be so, and why.
TEST(GradebookExport, CsvForARussianSpreadsheet)
{
    testing_support::TemporaryFolder temporary;
    const std::vector<std::vector<std::string>> table{{"Фамилия", "Комментарий"}, {"=HYPERLINK(\"x\")", "2; 3"}};
    const auto file = temporary.Path() / "ведомость.csv";
    ASSERT_FALSE(records::WriteTextTableCsv(file, table));
    EXPECT_EQ(testing_support::ReadBytes(file), "\xEF\xBB\xBFФамилия;Комментарий\r\n\"'=HYPERLINK(\"\"x\"\")\";\"2; 3\"\r\n");
    const auto missing = temporary.Path() / "нет" / "ведомость.csv";
    EXPECT_EQ(records::WriteTextTableCsv(missing, table).value_or(""),
              "Не удалось записать файл " + missing.string() + ": папки для него нет.");
}

// What a field may hold comes back as it was, and a file of another kind is refused.
TEST(GradebookFile, TextKeepsEveryFieldAndRefusesOtherFiles)
{
    records::GradebookData data;
    data.Add({"Тест\\ов", "Имя\tс табом", "ИС-11"});
    data.marks[records::KeyOf(data.students[0], Lab::Varnok)] = {"не зачтено", "строка 1\nстрока 2\r\\n"};
    const auto read = records::ReadGradebookText(records::GradebookText(data));
    ASSERT_TRUE(read.data) << read.problem;
    EXPECT_EQ(read.data->students, data.students);
    EXPECT_EQ(read.data->marks, data.marks);
    EXPECT_FALSE(records::ReadGradebookText("Фамилия;Имя;Группа\n").data);
}

// Two teachers' programs on one file: each one's students and marks survive the other's save,
// and a mark both set is the last saver's.
TEST(GradebookFile, TwoProgramsKeepEachOthersMarks)
{
    testing_support::TemporaryFolder temporary;
    const auto path = temporary.Path() / std::string(records::GradebookFile::kDefaultName);
    records::GradebookFile first(path), second(path);
    ASSERT_FALSE(first.Load());
    ASSERT_FALSE(second.Load());
    EXPECT_EQ(first.AddStudents({kSolovyov, kOrlova, {"соловьев", "илья", "ис11"}}), 2) << "one is the same student";
    first.SetMark(kSolovyov, Lab::Dravin, {"зачтено", ""});
    ASSERT_FALSE(first.Save());

    second.AddStudents({kOrlova});
    second.SetMark(kOrlova, Lab::Mirtel, {"не зачтено", "нет J"});
    second.SetMark(kSolovyov, Lab::Dravin, {"зачтено с замечанием", ""});
    ASSERT_FALSE(second.Save());
    EXPECT_EQ(second.Data().students, (std::vector<ListedStudent>{kSolovyov, kOrlova}));
    EXPECT_EQ(second.Data().MarkOf(kOrlova, Lab::Mirtel), (TeacherMark{"не зачтено", "нет J"}));

    first.SetMark(kOrlova, Lab::Kessor, {"зачтено", ""});
    ASSERT_FALSE(first.Save());
    records::GradebookFile third(path);
    ASSERT_FALSE(third.Load());
    EXPECT_EQ(third.Data().MarkOf(kSolovyov, Lab::Dravin)->mark, "зачтено с замечанием");
    EXPECT_EQ(third.Data().MarkOf(kOrlova, Lab::Mirtel)->mark, "не зачтено");
    EXPECT_EQ(third.Data().MarkOf(kOrlova, Lab::Kessor)->mark, "зачтено");
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".lock")) << "the turn is given back";
}

// A student one program takes off the list goes, with their marks, while what another program
// set meanwhile for others stays; taken off and listed again before a save, they stay.
TEST(GradebookFile, AStudentTakenOffGoesWithTheirMarksAndNothingElse)
{
    testing_support::TemporaryFolder temporary;
    const auto path = temporary.Path() / "ведомость.fizlab";
    records::GradebookFile first(path), second(path);
    first.AddStudents({kSolovyov, kOrlova});
    first.SetMark(kOrlova, Lab::Varnok, {"зачтено", ""});
    ASSERT_FALSE(first.Save());
    ASSERT_FALSE(second.Load());

    first.RemoveStudent({"орлова", "вера", "ис 11"});
    EXPECT_EQ(first.Data().students, std::vector<ListedStudent>{kSolovyov}) << "matched however spelt";
    ASSERT_FALSE(first.Save());
    second.SetMark(kSolovyov, Lab::Kessor, {"зачтено", ""});
    second.RemoveStudent(kSolovyov);
    second.AddStudents({kSolovyov});
    ASSERT_FALSE(second.Save());

    records::GradebookFile third(path);
    ASSERT_FALSE(third.Load());
    EXPECT_EQ(third.Data().students, std::vector<ListedStudent>{kSolovyov});
    EXPECT_FALSE(third.Data().MarkOf(kOrlova, Lab::Varnok));
    EXPECT_FALSE(third.Data().MarkOf(kSolovyov, Lab::Kessor)) << "the mark went when the student was taken off";
}

// A save that cannot take its turn or cannot write says why, leaves the file as it was and
// keeps the changes for another try; a turn left by a program that died is taken over.
TEST(GradebookFile, AFailedSaveSaysWhyAndKeepsTheChanges)
{
    testing_support::TemporaryFolder temporary;
    const auto path = temporary.Path() / "ведомость.fizlab";
    records::GradebookFile file(path, std::chrono::milliseconds(100));
    file.AddStudents({kOrlova});
    ASSERT_FALSE(file.Save());
    const std::string before = testing_support::ReadBytes(path);

    const auto lock = path.string() + ".lock";
    std::ofstream(lock) << "pc7 4242 1700000000\n";
    file.SetMark(kOrlova, Lab::Kessor, {"зачтено", ""});
    const auto busy = file.Save();
    ASSERT_TRUE(busy);
    EXPECT_EQ(*busy, "Не удалось записать ведомость " + path.string() + ": ведомость записывает компьютер pc7, процесс 4242.");
    EXPECT_TRUE(file.HasUnwritten());
    EXPECT_EQ(file.Data().MarkOf(kOrlova, Lab::Kessor)->mark, "зачтено") << "what the teacher typed stays";
    EXPECT_EQ(testing_support::ReadBytes(path), before);

    std::filesystem::last_write_time(lock, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5));
    ASSERT_FALSE(file.Save()) << "a stale turn is broken";
    EXPECT_FALSE(file.HasUnwritten());

    records::GradebookFile nowhere(temporary.Path() / "нет такой папки" / "ведомость.fizlab");
    nowhere.AddStudents({kOrlova});
    EXPECT_EQ(nowhere.Save().value_or(""), "Не удалось записать ведомость " + nowhere.Path().string() + ": папки для него нет.");
    EXPECT_TRUE(nowhere.HasUnwritten());
    for (const auto& entry : std::filesystem::directory_iterator(temporary.Path()))
        EXPECT_EQ(entry.path(), path) << "no temporary or lock file is left";
}

}  // namespace
}  // namespace records_testing
