#include "shell/drawn_table.h"

#include <gtest/gtest.h>

namespace {

// Two columns after the row headers' and two rows under the headers' row, ruled unevenly.
const shell::DrawnTable kTable{.area = {10, 20, 110, 90}, .columnEdges = {10, 30, 70, 110}, .rowEdges = {20, 40, 60, 90}};

TEST(CellArea, EachCellAndHeaderLiesBetweenItsEdges)
{
    const struct {
        int row, column;
        shell::Rect area;
    } cases[] = {
        {0, 0, {30, 40, 70, 60}},    // the first cell
        {1, 1, {70, 60, 110, 90}},   // the last, to the table's right and bottom
        {-1, 1, {70, 20, 110, 40}},  // a column's header
        {1, -1, {10, 60, 30, 90}},   // a row's header
        {-1, -1, {10, 20, 30, 40}},  // the corner over the row headers
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::CellArea(kTable, c.row, c.column), c.area) << c.row << ", " << c.column;
}

TEST(CellArea, WhereTheEdgesDoNotReachACellLiesOnTheWholeTable)
{
    shell::DrawnTable unruled = kTable;
    unruled.columnEdges.clear();
    EXPECT_EQ(shell::CellArea(unruled, 0, 0), kTable.area);
    EXPECT_EQ(shell::CellArea(kTable, 2, 0), kTable.area);
    EXPECT_EQ(shell::CellArea(kTable, 0, 2), kTable.area);
    EXPECT_EQ(shell::CellArea(kTable, -2, 0), kTable.area);
}

}  // namespace
