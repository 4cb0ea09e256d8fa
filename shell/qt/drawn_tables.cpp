#include "drawn_tables.h"

#include "keyboard_focus.h"
#include "screen_pixels.h"
#include "toolkit_text.h"
#include "toolkit_translations.h"
#include "shell/lab_text.h"

#include <QAccessibleWidget>

#include <algorithm>
#include <map>
#include <tuple>

namespace shell {

DrawnTableProxy::DrawnTableProxy(const KeyboardFocus& focus, std::size_t index, QWidget* parent)
    : QWidget(parent), m_focus(focus), m_index(index)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    show();
}

std::optional<DrawnTable> DrawnTableProxy::Table() const
{
    return m_focus.Table(m_index);
}

QRect DrawnTableProxy::ScreenArea() const
{
    const auto table = Table();
    return table ? OnScreen(table->area, *table) : QRect();
}

QRect DrawnTableProxy::CellScreenArea(int row, int column) const
{
    const auto table = Table();
    return table ? OnScreen(CellArea(*table, row, column), *table) : QRect();
}

QRect DrawnTableProxy::OnScreen(const Rect& area, const DrawnTable& table) const
{
    if (!table.shown || parentWidget() == nullptr)
        return {};
    return ScreenPixels(*parentWidget(), m_focus.WidgetArea(area));
}

std::string RowAnnouncement(const DrawnTable& table, std::size_t row)
{
    if (row >= table.cells.size())
        return {};
    std::string cells;
    for (std::size_t column = 0; column < table.cells[row].size(); ++column) {
        const std::string& cell = table.cells[row][column];
        if (cell.empty())
            continue;
        if (!cells.empty())
            cells += "; ";
        cells += (column < table.columns.size() ? LabText(table.columns[column]) + " " : std::string()) + cell;
    }
    if (cells.empty())
        return {};
    const std::string header = row < table.rows.size() ? LabText(table.rows[row]) : std::string();
    const std::string name = table.rowHeading.empty() ? header : LabText(table.rowHeading) + " " + header;
    return name.empty() ? cells : name + ": " + cells;
}

namespace {

class DrawnTableAccessible;

// A cell of a drawn table, or one of its column or row headers, read from the window's
// table each time it is asked.
class DrawnCellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    enum class Kind { Cell, ColumnHeader, RowHeader };

    DrawnCellAccessible(DrawnTableAccessible& table, Kind kind, int row, int column)
        : m_table(table), m_kind(kind), m_row(row), m_column(column)
    {
    }

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override
    {
        switch (m_kind) {
        case Kind::ColumnHeader:
            return QAccessible::ColumnHeader;
        case Kind::RowHeader:
            return QAccessible::RowHeader;
        case Kind::Cell:
            break;
        }
        return QAccessible::Cell;
    }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface && m_kind == Kind::Cell ? static_cast<QAccessibleTableCellInterface*>(this)
                                                                               : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    DrawnTableAccessible& m_table;
    Kind m_kind;
    int m_row;
    int m_column;
};

// A drawn table as a screen reader sees it: a read-only table whose children are its cells,
// row by row, each with its column and row header.
class DrawnTableAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit DrawnTableAccessible(DrawnTableProxy* proxy) : QAccessibleWidget(proxy, QAccessible::Table), m_proxy(proxy) {}

    ~DrawnTableAccessible() override
    {
        for (const auto& [key, id] : m_cells)
            QAccessible::deleteAccessibleInterface(id);
    }

    std::optional<DrawnTable> Table() const { return m_proxy->Table(); }
    QRect ScreenArea() const { return m_proxy->ScreenArea(); }
    QRect CellScreenArea(int row, int column) const { return m_proxy->CellScreenArea(row, column); }

    // The cell, or header, of this kind at this place, made the first time it is asked for.
    QAccessibleInterface* Cell(DrawnCellAccessible::Kind kind, int row, int column) const
    {
        const auto key = std::make_tuple(kind, row, column);
        if (const auto found = m_cells.find(key); found != m_cells.end())
            return QAccessible::accessibleInterface(found->second);
        auto* cell = new DrawnCellAccessible(*const_cast<DrawnTableAccessible*>(this), kind, row, column);
        m_cells[key] = QAccessible::registerAccessibleInterface(cell);
        return cell;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override
    {
        const auto table = Table();
        return kind == QAccessible::Name && table ? ShownText(table->name) : QAccessibleWidget::text(kind);
    }
    QRect rect() const override { return ScreenArea(); }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        const auto table = Table();
        state.invisible = !table || !table->shown;
        return state;
    }
    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override
    {
        const int columns = columnCount();
        return index >= 0 && index < childCount() ? cellAt(index / columns, index % columns) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* cell = child != nullptr ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        return cell != nullptr && cell->table() == this ? cell->rowIndex() * columnCount() + cell->columnIndex() : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        return Cell(DrawnCellAccessible::Kind::Cell, row, column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        const auto table = Table();
        return table && column >= 0 && column < columnCount() ? ShownText(table->columns[column]) : QString();
    }
    QString rowDescription(int row) const override
    {
        const auto table = Table();
        if (!table || row < 0 || row >= rowCount())
            return {};
        return table->rowHeading.empty() ? ShownText(table->rows[row]) : ShownText(table->rowHeading) + " " + ShownText(table->rows[row]);
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override
    {
        const auto table = Table();
        return table ? static_cast<int>(table->columns.size()) : 0;
    }
    int rowCount() const override
    {
        const auto table = Table();
        return table ? static_cast<int>(std::min(table->rows.size(), table->cells.size())) : 0;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    DrawnTableProxy* m_proxy;
    mutable std::map<std::tuple<DrawnCellAccessible::Kind, int, int>, QAccessible::Id> m_cells;
};

QAccessibleInterface* DrawnCellAccessible::parent() const
{
    return &m_table;
}

QAccessibleInterface* DrawnCellAccessible::table() const
{
    return &m_table;
}

QString DrawnCellAccessible::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Name)
        return {};
    const auto table = m_table.Table();
    if (!table)
        return {};
    const auto at = [](const std::vector<std::string>& texts, int index) {
        return index >= 0 && index < static_cast<int>(texts.size()) ? std::string_view(texts[index]) : std::string_view();
    };
    // The headers are the lab's texts; a cell holds a value, as shown.
    switch (m_kind) {
    case Kind::ColumnHeader:
        return ShownText(at(table->columns, m_column));
    case Kind::RowHeader:
        return ShownText(at(table->rows, m_row));
    case Kind::Cell:
        break;
    }
    return m_row < static_cast<int>(table->cells.size()) ? ToQString(at(table->cells[m_row], m_column)) : QString();
}

QAccessible::State DrawnCellAccessible::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    const auto table = m_table.Table();
    state.invisible = !table || !table->shown;
    return state;
}

QRect DrawnCellAccessible::rect() const
{
    return m_table.CellScreenArea(m_row, m_column);
}

QList<QAccessibleInterface*> DrawnCellAccessible::columnHeaderCells() const
{
    return {m_table.Cell(Kind::ColumnHeader, -1, m_column)};
}

QList<QAccessibleInterface*> DrawnCellAccessible::rowHeaderCells() const
{
    return {m_table.Cell(Kind::RowHeader, m_row, -1)};
}

}  // namespace

QAccessibleInterface* DrawnTableAccessibleFor(QObject* object)
{
    if (auto* proxy = dynamic_cast<DrawnTableProxy*>(object))
        return new DrawnTableAccessible(proxy);
    return nullptr;
}

}  // namespace shell
