#include "journal/journal_window.h"
#include "tests/records/journal_bytes.h"
#include "tests/support/dark_desktop.h"
#include "tests/support/temporary_folder.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace records_testing {
namespace {

// Two blocks, the second with a marked T10.
void WriteTwoBlocks(const std::filesystem::path& root)
{
    const std::string record = "N1 | m=1.00 L=0.15 r=0.02 t1=19.37 t2=38.05 n1=10 n2=20 T10=";
    AppendBytes(root / "pc1" / "Dravin" / "results.txt",
                "\r\n" + std::string(kIvanovHeader) + "\r\n2002/3/5  9:7:0\r\n" + record +
                    "1.94 T20=1.90 Tsr=1.92 J=0.031\r\n"
                    "\r\nPetrov, группа Ф-11\r\n2002/3/6  9:7:0\r\n" + record + "1.84 T20=1.90 Tsr=1.92 J=0.031\r\n");
}

QTableView* TableNamed(QWidget& window, const QString& name)
{
    for (QTableView* table : window.findChildren<QTableView*>())
        if (table->accessibleName() == name)
            return table;
    ADD_FAILURE() << "no table " << name.toStdString();
    return nullptr;
}

// The window shown on two blocks.
class JournalWindowKeyboard : public testing::Test {
protected:
    void Open()
    {
        WriteTwoBlocks(m_folder.Path());
        m_window = std::make_unique<journal::JournalWindow>(m_folder.Path());
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }
    journal::JournalWindow& window() { return *m_window; }

private:
    testing_support::TemporaryFolder m_folder;
    std::unique_ptr<journal::JournalWindow> m_window;
};

// Tab walks out of every table to the next control and on round the window; within a table
// the arrows move. Every control a key reaches has a name.
TEST_F(JournalWindowKeyboard, TabLeavesEachTableAndEveryControlIsNamed)
{
    Open();
    QTableView* blocks = TableNamed(window(), "Блоки журналов");
    ASSERT_NE(blocks, nullptr);
    blocks->setFocus();
    blocks->setCurrentIndex(blocks->model()->index(0, 0));
    QTest::keyClick(blocks, Qt::Key_Down);
    EXPECT_EQ(blocks->currentIndex().row(), 1) << "the arrows move within the table";

    std::vector<QWidget*> reached;
    for (int key = 0; key < 40 && (reached.empty() || QApplication::focusWidget() != blocks); ++key) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.push_back(QApplication::focusWidget());
    }
    ASSERT_EQ(reached.back(), blocks) << "Tab comes round to the block list";
    EXPECT_LT(reached.size(), 20u) << "Tab went cell by cell";
    EXPECT_NE(std::find(reached.begin(), reached.end(), window().findChild<QTabBar*>()), reached.end())
        << "Tab reaches the tabs of records, chart and unread lines";
    for (QWidget* control : reached) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        EXPECT_FALSE(face->text(QAccessible::Name).isEmpty()) << control->metaObject()->className();
    }
}

// A marked value, and a result out of range, say so and why to a screen reader; their colours
// keep the text readable on a dark desktop, in the block list and in the block's records.
TEST_F(JournalWindowKeyboard, MarkedCellsAreSaidAndReadableOnADarkDesktop)
{
    const testing_support::DarkDesktop dark(testing_support::ProgramPalette::Desktop);
    Open();
    QTableView* blocks = TableNamed(window(), "Блоки журналов");
    ASSERT_NE(blocks, nullptr);
    // Sorted by date, newest first: Petrov's marked block, then Иванов's.
    blocks->setCurrentIndex(blocks->model()->index(1, 0));
    QTableView* records = TableNamed(window(), "Записи блока");
    ASSERT_NE(records, nullptr);
    ASSERT_EQ(records->model()->rowCount(), 1);
    blocks->setCurrentIndex(blocks->model()->index(0, 0));
    const QModelIndex t10 = records->model()->index(0, 8);
    EXPECT_EQ(t10.data(Qt::AccessibleTextRole).toString(), "1.84, отмечено: t1/n1 = 1.937, записано 1.84");
    EXPECT_EQ(blocks->model()->index(0, journal::BlockTableModel::kMarks).data(Qt::AccessibleTextRole).toString(), "отмечено значений: 1");
    EXPECT_EQ(blocks->model()->index(0, journal::BlockTableModel::kOutside).data(Qt::AccessibleTextRole).toString(), "вне ожидаемого: 1");
    const QModelIndex J = records->model()->index(0, 11);
    EXPECT_TRUE(J.data(Qt::AccessibleTextRole).toString().startsWith("0.031, вне ожидаемого: ")) << "a result out of range says so";

    const QImage cells = records->viewport()->grab().toImage();
    for (const QModelIndex& tinted : {t10, J})
        EXPECT_GE(testing_support::CaptionContrast(cells, records->visualRect(tinted).adjusted(1, 1, -1, -1)), 4.5);
    // Nothing chosen, so the marked block shows in its tint rather than the selection's.
    blocks->clearSelection();
    blocks->setCurrentIndex({});
    QApplication::processEvents();
    const QImage shown = blocks->viewport()->grab().toImage();
    const QRect surname = blocks->visualRect(blocks->model()->index(0, 2)).adjusted(1, 1, -1, -1);
    EXPECT_GE(testing_support::CaptionContrast(shown, surname), 4.5);
}

}  // namespace
}  // namespace records_testing
