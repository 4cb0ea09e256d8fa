#pragma once

#include "shell/core/geometry.h"

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace shell {

// A table that a lab draws in its picture, as a screen reader reads it: its headers and its
// cells with the texts the picture shows now (empty where a cell shows nothing). A window's
// list of them keeps the same tables, of the same rows and columns, for the window's life.
struct DrawnTable {
    std::string name;                             // what a screen reader calls the table
    Rect area;                                    // where it is drawn, in client pixels
    std::vector<std::string> columns;             // the column headers as drawn, "m, кг"
    std::string rowHeading;                       // the header over the row headers, "№ опыта"
    std::vector<std::string> rows;                // the row headers, "1"
    std::vector<std::vector<std::string>> cells;  // cells[row][column]
    // How many rows from the top hold finished records: such a row is announced when it comes
    // to show new values. A row below them is still being measured (a reading that runs, as a
    // stopwatch does) and is not announced. All rows unless the lab says fewer.
    std::size_t recordedRows = std::numeric_limits<std::size_t>::max();
    // False while the picture does not show the table (the other of two at one place):
    // screen readers then find it neither showing nor anywhere on the screen.
    bool shown = true;
    // Where its columns and rows are drawn, in client pixels: the left of the row headers'
    // column, of each column and the right of the last (columns + 2 edges); the top of the
    // column headers, of each row and the bottom of the last (rows + 2). Without them each cell
    // is placed on the whole table.
    std::vector<int> columnEdges;
    std::vector<int> rowEdges;
};

// Where a cell is drawn, in client pixels: row -1 holds the column headers, column -1 the row
// headers. The whole table where its edges do not say.
inline Rect CellArea(const DrawnTable& table, int row, int column)
{
    const auto within = [](const std::vector<int>& edges, int index) {
        return index >= -1 && static_cast<std::size_t>(index + 2) < edges.size();
    };
    if (!within(table.columnEdges, column) || !within(table.rowEdges, row))
        return table.area;
    return {table.columnEdges[column + 1], table.rowEdges[row + 1], table.columnEdges[column + 2], table.rowEdges[row + 2]};
}

}  // namespace shell
