#include "scene_parts.h"

#include "shell/core/format.h"

#include <cmath>

namespace kessor {

namespace {

// Length of the red mark that continues a thread beyond its ball after a run.
constexpr int kMarkLength = 17;
// Where the results table's rows stand: the top of the first row's text, and the pitch.
constexpr int kRowTop = 340;
constexpr int kRowPitch = 30;

}  // namespace

std::vector<PlacedText> RowCells(const CollisionModel& a, bool elastic, int row)
{
    const int y = kRowTop + kRowPitch * row;
    std::vector<PlacedText> cells{{{330, y}, shell::Printf("%d", row + 1)}};
    if (elastic) {
        cells.push_back({{365, y}, shell::Printf("  %.1f ", a.m_aPhi1[row])});
        cells.push_back({{465, y}, shell::Printf("%.2f ", a.m_aPhi1After[row])});
        cells.push_back({{570, y}, shell::Printf("%.2f ", a.m_aPhi2After[row])});
        cells.push_back({{660, y}, shell::Printf("%d", a.m_aMass1[row])});
        cells.push_back({{735, y}, shell::Printf("%d", a.m_aMass2[row])});
    } else {
        cells.push_back({{390, y}, shell::Printf("%.1f ", a.m_aPhi1[row])});
        cells.push_back({{510, y}, shell::Printf("%.2f ", a.m_aPhi2After[row])});
        cells.push_back({{620, y}, shell::Printf("%d", a.m_aMass1[row])});
        cells.push_back({{720, y}, shell::Printf("%d", a.m_aMass2[row])});
    }
    return cells;
}

std::vector<int> ColumnEdges(bool elastic)
{
    if (elastic)
        return {320, 350, 430, 535, 640, 710, 780};
    return {320, 360, 470, 580, 680, 780};
}

std::vector<int> RowEdges()
{
    std::vector<int> edges{295};
    for (int row = 0; row <= CollisionModel::kRuns; ++row)
        edges.push_back(kRowTop - 10 + kRowPitch * row);
    return edges;
}

shell::Point MarkEnd(shell::Point ball, float angle)
{
    return {static_cast<int>(ball.x + kMarkLength * std::cos(angle)), static_cast<int>(ball.y + kMarkLength * std::sin(angle))};
}

}  // namespace kessor
