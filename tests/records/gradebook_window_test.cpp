#include "journal/gradebook_view.h"
#include "journal/journal_window.h"
#include "tests/records/journal_bytes.h"
#include "tests/support/temporary_folder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

namespace records_testing {
namespace {

using journal::GradebookModel;

QTableView* GradebookTable(QWidget& view)
{
    for (QTableView* table : view.findChildren<QTableView*>())
        if (table->accessibleName() == "Ведомость")
            return table;
    return nullptr;
}

// The teacher imports a group's list in the journals' folder (a student it gives no group takes
// the group the teacher names); the table shows who has not
// done a lab at once, and in words; a mark typed is written to the gradebook's file beside the
// journals, which another program then reads.
TEST(GradebookWindow, AListImportedShowsWhoHasNotDoneALabAndAMarkIsKept)
{
    testing_support::TemporaryFolder temporary;
    AppendBytes(temporary.Path() / "pc1" / "Mirtel" / "results.txt",
                "\r\nОрлова, группа ис 11\r\n2002/3/6  9:7:0\r\nN1 |  r=0.017000 t=5.000000  N1=1.000000 N2=2.000000 J=0.5 J_s=0.5\r\n");
    AppendBytes(temporary.Path() / "список.csv", "\xEF\xBB\xBFФамилия;Имя;Группа\r\nОрлова;Вера;ИС-11\r\nКузин;Олег;\r\n");
    journal::JournalWindow window(temporary.Path());
    journal::GradebookView& gradebook = window.Gradebook();
    EXPECT_EQ(gradebook.ImportList(temporary.Path() / "список.csv", "ИС-11"), "Добавлено студентов: 2, уже были в списке: 0.");
    const auto& rows = gradebook.ShownRows();
    ASSERT_EQ(rows.rowCount(), 2);
    // Sorted by surname: Кузин, then Орлова.
    const QModelIndex kuzinMirtel = rows.index(0, GradebookModel::kFirstLab + 4);
    const QModelIndex orlovaMirtel = rows.index(1, GradebookModel::kFirstLab + 4);
    EXPECT_EQ(kuzinMirtel.data().toString(), "не сдано");
    EXPECT_TRUE(kuzinMirtel.data(Qt::BackgroundRole).isValid()) << "who has not done it is tinted";
    EXPECT_EQ(orlovaMirtel.data(Qt::AccessibleTextRole).toString().toStdString(),
              "Маховик: момент инерции по падению груза (Mirtel): 06.03.2002, вне ожидаемого 2; "
              "в журнале записан как «Орлова, группа ис 11»");

    for (QCheckBox* box : gradebook.findChildren<QCheckBox*>())
        box->setChecked(true);
    for (QComboBox* box : gradebook.findChildren<QComboBox*>())
        if (box->accessibleName() == "Работа ведомости")
            box->setCurrentIndex(box->findData(static_cast<int>(records::Lab::Mirtel)));
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(rows.index(0, GradebookModel::kSurname).data().toString(), "Кузин");

    QTableView* table = GradebookTable(gradebook);
    ASSERT_NE(table, nullptr);
    table->setCurrentIndex(rows.index(0, GradebookModel::kFirstLab + 4));
    for (QComboBox* box : gradebook.findChildren<QComboBox*>())
        if (box->accessibleName() == "Оценка преподавателя")
            box->setCurrentText("не зачтено");
    for (QLineEdit* field : gradebook.findChildren<QLineEdit*>())
        if (field->accessibleName() == "Комментарий преподавателя")
            field->setText("не пришёл");
    // A save arriving while the teacher types leaves the typing as it is.
    AppendBytes(temporary.Path() / "pc1" / "Mirtel" / "results.txt",
                "\r\nОрлова, группа ИС-11\r\n2002/3/7  9:7:0\r\nN1 |  r=0.017000 t=5.000000  N1=1.000000 N2=2.000000 J=0.06 J_s=0.06\r\n");
    window.Refresh(true);
    gradebook.WriteMark();
    EXPECT_EQ(rows.index(0, GradebookModel::kFirstLab + 4).data().toString(), "не сдано; не зачтено");

    records::GradebookFile again(temporary.Path() / "ведомость.fizlab");
    ASSERT_FALSE(again.Load());
    EXPECT_EQ(again.Data().MarkOf({"Кузин", "Олег", "ИС-11"}, records::Lab::Mirtel),
              (records::TeacherMark{"не зачтено", "не пришёл"}));

    gradebook.RemoveStudent({"Кузин", "Олег", "ИС-11"});
    EXPECT_EQ(rows.rowCount(), 0) << "no one else has not done Mirtel";
    ASSERT_FALSE(again.Load());
    EXPECT_EQ(again.Data().students, (std::vector<records::ListedStudent>{{"Орлова", "Вера", "ИС-11"}}));
}

// The gradebook's page is made when the teacher first turns to it: it then shows the folder
// open at that moment, with the saves read before, and it is the page the window hands out.
TEST(GradebookWindow, ThePageMadeWhenFirstShownHoldsTheFolderOpenThen)
{
    testing_support::TemporaryFolder first, second;
    AppendBytes(first.Path() / "pc1" / "Mirtel" / "results.txt",
                "\r\nОрлова, группа ИС-11\r\n2002/3/6  9:7:0\r\nN1 |  r=0.017000 t=5.000000  N1=1.000000 N2=2.000000 J=0.5 J_s=0.5\r\n");
    journal::JournalWindow window(first.Path());
    window.OpenFolder(second.Path());
    AppendBytes(second.Path() / "pc2" / "Mirtel" / "results.txt",
                "\r\nКузин, группа ИС-11\r\n2002/3/6  9:7:0\r\nN1 |  r=0.017000 t=5.000000  N1=1.000000 N2=2.000000 J=0.5 J_s=0.5\r\n");
    window.Refresh(true);

    QTabWidget* pages = window.findChild<QTabWidget*>();
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->tabText(1), "Ведомость");
    EXPECT_EQ(dynamic_cast<journal::GradebookView*>(pages->widget(1)), nullptr) << "not made before it is shown";
    pages->setCurrentIndex(1);
    auto* shown = dynamic_cast<journal::GradebookView*>(pages->currentWidget());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(pages->tabText(1), "Ведомость");
    EXPECT_EQ(&window.Gradebook(), shown);
    EXPECT_EQ(shown->File().Path(), second.Path() / "ведомость.fizlab");
    ASSERT_EQ(shown->ShownRows().rowCount(), 1);
    EXPECT_EQ(shown->ShownRows().index(0, GradebookModel::kSurname).data().toString(), "Кузин");
}

}  // namespace
}  // namespace records_testing
