#include "record_table.h"

#include "journal_text.h"
#include "marked_colours.h"
#include "shell/records/lab_formats.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace journal {

RecordTable::RecordTable(QWidget* parent)
    : QWidget(parent), m_title(new QLabel(this)), m_table(new QTableWidget(this)), m_notes(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_notes);
    m_title->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_notes->setWordWrap(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    m_table->setAccessibleName(Text::tr("Записи блока"));
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Clear();
}

void RecordTable::Clear()
{
    m_title->setText(Text::tr("Выберите блок в таблице слева."));
    m_table->clear();
    m_table->setRowCount(0);
    m_table->setColumnCount(0);
    m_notes->clear();
}

void RecordTable::Show(const records::ChosenBlock& chosen)
{
    const records::Block& block = *chosen.block;
    const records::CheckedBlock checked = records::CheckBlock(block, ShownTranslation());
    const auto columns = records::Columns(block.lab);
    const QString who = block.surname.empty() && block.group.empty()
                            ? QString()
                            : Text::tr("%1, группа %2, ").arg(QString::fromStdString(block.surname), QString::fromStdString(block.group));
    m_title->setText(QString::fromUtf8(records::LabName(block.lab).data()) + ": " + who +
                     (block.when ? QString::fromStdString(block.when->Text()) : Text::tr("без даты")) + "\n" +
                     Text::tr("%1, строка %2").arg(QString::fromStdString(chosen.file->Path().string()), QString::number(block.line)));
    m_table->clear();
    m_table->setColumnCount(static_cast<int>(columns.size()));
    m_table->setRowCount(static_cast<int>(checked.records.size()));
    QStringList titles;
    for (const records::Column& column : columns)
        titles << Shown(column.title) + (column.typed ? " ✎" : "");
    m_table->setHorizontalHeaderLabels(titles);
    for (std::size_t row = 0; row < checked.records.size(); ++row) {
        const records::Record& record = checked.records[row];
        for (std::size_t column = 0; column < record.cells.size() && column < columns.size(); ++column) {
            const records::Cell& cell = record.cells[column];
            auto* item = new QTableWidgetItem(ShownCell(columns[column], cell));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            QString tip = Text::tr("Строка %1").arg(record.line);
            // A screen reader hears a mark or a result out of range with its reason, not only a colour.
            QString said;
            if (cell.mark != records::Mark::None) {
                item->setBackground(MarkedColours::Value());
                said = Text::tr("отмечено: %1").arg(QString::fromStdString(cell.reason));
            } else if (!cell.outsideExpected.empty()) {
                item->setBackground(MarkedColours::Outside());
                said = QString::fromStdString(cell.outsideExpected);
            }
            if (!said.isEmpty()) {
                item->setForeground(MarkedColours::Text());
                tip += ": " + said;
                item->setData(Qt::AccessibleTextRole, item->text() + ", " + said);
            }
            item->setToolTip(tip);
            m_table->setItem(static_cast<int>(row), static_cast<int>(column), item);
        }
    }
    QStringList notes;
    notes << Text::tr("✎ — введено студентом; остальное записала программа. Отмечено значений: %1, вне ожидаемого: %2.")
                 .arg(checked.marks)
                 .arg(checked.outsideExpected);
    for (const records::Record& record : checked.records)
        for (const std::string& found : {records::MarksText(block.lab, record, ShownTranslation()),
                                         records::OutsideExpectedText(block.lab, record, ShownTranslation())})
            if (!found.empty())
                notes << Text::tr("N%1, строка %2: %3")
                             .arg(QString::fromStdString(record.cells[0].text), QString::number(record.line),
                                  QString::fromStdString(found));
    for (const std::string& note : checked.notes)
        notes << QString::fromStdString(note) + ".";
    if (const std::string_view note = records::UncheckedNote(block.lab); !note.empty())
        notes << Shown(note) + ".";
    m_notes->setText(notes.join('\n'));
}

}  // namespace journal
