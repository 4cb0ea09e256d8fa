#pragma once

#include "shell/drawn_table.h"

#include <QWidget>

#include <cstddef>
#include <optional>
#include <string>

class QAccessibleInterface;

namespace shell {

class KeyboardFocus;

// A drawn table's stand-in among the widgets, which screen readers see as a table with its
// headers and cells. It has no size, takes no focus and lets the mouse through.
class DrawnTableProxy final : public QWidget {
public:
    DrawnTableProxy(const KeyboardFocus& focus, std::size_t index, QWidget* parent);

    // The table as the window's list has it now.
    std::optional<DrawnTable> Table() const;
    // Where it is drawn now, and a cell of it (row -1 the column headers, column -1 the row
    // headers), in the screen's own pixels; nowhere while it is not shown.
    QRect ScreenArea() const;
    QRect CellScreenArea(int row, int column) const;

private:
    QRect OnScreen(const Rect& area, const DrawnTable& table) const;

    const KeyboardFocus& m_focus;
    std::size_t m_index;
};

// One row of a table as a screen reader announces it: its header and each shown cell with
// the header of its column, "№ опыта 2: m, кг 0.50; L, м 0.15". Empty when the row shows nothing.
std::string RowAnnouncement(const DrawnTable& table, std::size_t row);

// A screen reader's view of a drawn table's proxy; none for any other object.
QAccessibleInterface* DrawnTableAccessibleFor(QObject* object);

}  // namespace shell
