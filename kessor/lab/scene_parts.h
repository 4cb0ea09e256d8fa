#pragma once

#include "kessor/model/collision_model.h"
#include "shell/core/geometry.h"

#include <string>
#include <vector>

// Where the parts of the momentum lab's picture that a swing changes lie.
namespace kessor {

// A text of the picture and its top-left point.
struct PlacedText {
    shell::Point at;
    std::string text;
};

// The cells of a row of the results table, as the elastic or the inelastic table shows them.
std::vector<PlacedText> RowCells(const CollisionModel& apparatus, bool elastic, int row);
// Where the results table is ruled: the x of its left side, of each column's rule and of its
// right side; the y of the rules' top, of the rule under the headings and of each row's
// bottom (as shell::DrawnTable's edges).
std::vector<int> ColumnEdges(bool elastic);
std::vector<int> RowEdges();
// The end of the red mark that continues a thread `angle` beyond its ball after a run.
shell::Point MarkEnd(shell::Point ball, float angle);

}  // namespace kessor
