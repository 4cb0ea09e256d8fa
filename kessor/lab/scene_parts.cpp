#include "scene_parts.h"

#include "shell/core/format.h"

#include <cmath>

namespace kessor {

namespace {

// Length of the red mark that continues a thread beyond its ball after a run.
constexpr int kMarkLength = 17;
// Width of the threads and the marks, in pixels.
constexpr int kThreadWidth = 2;
// Where the results table's rows stand: the top of the first row's text, and the pitch.
constexpr int kRowTop = 340;
constexpr int kRowPitch = 30;

struct Swinging {
    shell::Point pivot;
    shell::Point ball;
    int radius;
    float angle;
};

Swinging Ball1(const CollisionModel& a)
{
    return {a.m_ptPivot1, CollisionModel::BallCentre(a.m_ptPivot1, a.m_fAngle1), a.m_nRadius1, a.m_fAngle1};
}

Swinging Ball2(const CollisionModel& a)
{
    return {a.m_ptPivot2, CollisionModel::BallCentre(a.m_ptPivot2, a.m_fAngle2), a.m_nRadius2, a.m_fAngle2};
}

void RecordBall(const Swinging& before, const Swinging& after, bool marksBefore, bool marksAfter,
                shell::StepChanges& changes)
{
    const bool moved = before.pivot != after.pivot || before.ball != after.ball || before.radius != after.radius;
    if (moved) {
        changes.Line(before.pivot, before.ball, kThreadWidth);
        changes.Line(after.pivot, after.ball, kThreadWidth);
        changes.Moved(BallBox(before.ball, before.radius), BallBox(after.ball, after.radius));
    }
    if (marksBefore && (moved || !marksAfter))
        changes.Line(before.ball, MarkEnd(before.ball, before.angle), kThreadWidth);
    if (marksAfter && (moved || !marksBefore))
        changes.Line(after.ball, MarkEnd(after.ball, after.angle), kThreadWidth);
}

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

shell::Rect RowArea(int row)
{
    const int y = kRowTop + kRowPitch * row;
    return {320, y - 4, 781, y + kRowPitch - 4};
}

shell::Point MarkEnd(shell::Point ball, float angle)
{
    return {static_cast<int>(ball.x + kMarkLength * std::cos(angle)), static_cast<int>(ball.y + kMarkLength * std::sin(angle))};
}

shell::Rect BallBox(shell::Point centre, int radius)
{
    const int reach = radius + kThreadWidth;
    return {centre.x - reach, centre.y - reach, centre.x + reach + 1, centre.y + reach + 1};
}

void RecordSwing(const CollisionModel& before, const CollisionModel& after, bool elastic, const shell::Canvas& measure,
                 shell::StepChanges& changes)
{
    RecordBall(Ball1(before), Ball1(after), before.m_bMarks, after.m_bMarks, changes);
    RecordBall(Ball2(before), Ball2(after), before.m_bMarks, after.m_bMarks, changes);
    if (after.m_nRun < 0 || before.m_nRun != after.m_nRun)
        return;
    const std::vector<PlacedText> was = RowCells(before, elastic, after.m_nRun);
    const std::vector<PlacedText> is = RowCells(after, elastic, after.m_nRun);
    for (std::size_t cell = 0; cell < is.size(); ++cell)
        changes.Text(measure, is[cell].at, was[cell].text, is[cell].text);
}

}  // namespace kessor
