#include "journal/journal_window.h"
#include "journal/view_printing.h"
#include "tests/records/journal_bytes.h"
#include "tests/support/temporary_folder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace records_testing {
namespace {

std::string Block(const std::string& header, const std::string& T10)
{
    return "\r\n" + header + "\r\n2002/3/5  9:7:0\r\n"
           "N1 | m=1.00 L=0.15 r=0.02 t1=19.37 t2=38.05 n1=10 n2=20 T10=" + T10 + " T20=1.90 Tsr=1.92 J=0.031\r\n";
}

// The window on a folder: a row per block, a save that arrives becomes a row at the next
// refresh, the filters narrow the rows, and what is shown prints with its marks.
TEST(JournalWindow, RowsFollowTheJournalsAndTheFilters)
{
    testing_support::TemporaryFolder temporary;
    const auto dravin = temporary.Path() / "pc1" / "Dravin" / "results.txt";
    AppendBytes(dravin, Block(kIvanovHeader, "1.94"));
    AppendBytes(temporary.Path() / "pc2" / "Mirtel" / "results.txt",
                "\r\nПетров, группа Ф-12\r\n2002/3/6  9:7:0\r\nN1 |  r=0.017000 t=5.000000  N1=1.000000 N2=2.000000 J=0.5 J_s=0.5\r\n");
    journal::JournalWindow window(temporary.Path());
    EXPECT_EQ(window.ShownBlocks().rowCount(), 2);

    AppendBytes(dravin, Block("Сидорова, группа Ф-12", "1.84"));
    window.Refresh(false);
    ASSERT_EQ(window.ShownBlocks().rowCount(), 3);

    QLineEdit* search = nullptr;
    for (QLineEdit* field : window.findChildren<QLineEdit*>())
        if (field->accessibleName() == "Поиск по фамилии")
            search = field;
    ASSERT_NE(search, nullptr);
    search->setText("сидор");
    ASSERT_EQ(window.ShownBlocks().rowCount(), 1);
    const records::ChosenBlock shown = window.ShownBlocks().ShownBlocks()[0];
    EXPECT_EQ(shown.block->surname, "Сидорова");
    EXPECT_EQ(shown.block->marks, 1);

    const QString printed = journal::BlocksDocument(window.ShownBlocks().ShownBlocks(), "Ф-12");
    EXPECT_TRUE(printed.contains("bgcolor='#ffc7ce'>1.84<")) << "the marked value is coloured in print";
    EXPECT_TRUE(printed.contains("t1/n1 = 1.937, записано 1.84")) << printed.toStdString();
    QPrinter pdf;
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(QString::fromStdString((temporary.Path() / "journal.pdf").string()));
    journal::PrintDocument(printed, pdf);
    EXPECT_EQ(testing_support::ReadBytes(temporary.Path() / "journal.pdf").substr(0, 5), "%PDF-");

    // A line that cannot be read names its journal beneath the folder, the machine's folder first,
    // in a column wide enough for it.
    AppendBytes(dravin, "y\r\n");
    window.Refresh(false);
    QTableWidget* unread = nullptr;
    for (QTableWidget* table : window.findChildren<QTableWidget*>())
        if (table->accessibleName() == "Не прочитано")
            unread = table;
    ASSERT_NE(unread, nullptr);
    ASSERT_EQ(unread->rowCount(), 1);
    EXPECT_EQ(unread->item(0, 0)->text(), "pc1/Dravin/results.txt");
    EXPECT_GE(unread->columnWidth(0), unread->fontMetrics().horizontalAdvance("pc1/Dravin/results.txt"));

    search->clear();
    for (QComboBox* box : window.findChildren<QComboBox*>())
        if (const int mirtel = box->findText("Маховик: момент инерции по падению груза (Mirtel)"); mirtel >= 0)
            box->setCurrentIndex(mirtel);
    ASSERT_EQ(window.ShownBlocks().rowCount(), 1);
    EXPECT_EQ(window.ShownBlocks().index(0, journal::BlockTableModel::kMachine).data().toString(), "pc2")
        << "a block names the machine's folder its journal lies in";
}

}  // namespace
}  // namespace records_testing
