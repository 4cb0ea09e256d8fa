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
};

}  // namespace shell
