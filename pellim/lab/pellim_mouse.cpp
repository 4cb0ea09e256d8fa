// The mouse on the apparatus: hover highlights, drags of the loads and the pulley, and the
// fall of loads let go while Gravity is checked.

#include "pellim_dlg.h"

#include "pellim/resources/pellim_resources.h"

#include <algorithm>

using namespace pellim;

namespace {

constexpr int kFallStep = 2;  // px a tick

// Where a load coming down stops: on the base plate when it lies over it, else on the floor.
int RestBottom(const shell::Rect& load)
{
    const shell::Rect& plate = CStand::kBasePlate;
    return load.right > plate.left && load.left < plate.right ? plate.top : CStand::kFloor.top;
}

// What the last moves of loads that travel together covered.
shell::Rect Covered(std::initializer_list<CWeight*> loads)
{
    shell::Rect covered = (*loads.begin())->InvalidationRect();
    for (CWeight* load : loads)
        covered = UnionRect(covered, load->InvalidationRect());
    return covered;
}

}  // namespace

void CPellimDlg::OnLButtonDown(shell::Point point)
{
    if (m_bBusy) {
        SetCursor(shell::Cursor::No);
        return;
    }
    m_bMouseDown = true;
    m_bDragLeft = shell::PtInRect(m_leftLoad.GetRect(), point);
    m_bDragRight = shell::PtInRect(m_rightLoad.GetRect(), point) || shell::PtInRect(m_addedLoad.GetRect(), point);
    m_bDragPulley = shell::PtInRect(m_pulley.DiscRect(), point);
}

void CPellimDlg::OnMouseMove(shell::Point point)
{
    Hover(point);
    if (!m_bMouseDown)
        return;
    if (m_bDragPulley)
        DragPulley(point);
    DragLoads(m_bDragLeft, {&m_leftLoad}, point);
    DragLoads(m_bDragRight, {&m_rightLoad, &m_addedLoad}, point);
}

void CPellimDlg::Hover(shell::Point point)
{
    const bool overPulley = shell::PtInRect(m_pulley.DiscRect(), point);
    const bool overLeft = shell::PtInRect(m_leftLoad.GetRect(), point);
    const bool overRight = shell::PtInRect(m_rightLoad.GetRect(), point) || shell::PtInRect(m_addedLoad.GetRect(), point);
    if (overPulley == m_pulley.IsHighlighted() && overLeft == m_leftLoad.IsHighlighted() &&
        overRight == m_rightLoad.IsHighlighted())
        return;
    DrawScene([&] {
        if (overPulley != m_pulley.IsHighlighted())
            m_pulley.Hover(overPulley);
        if (overLeft != m_leftLoad.IsHighlighted())
            m_leftLoad.Hover(overLeft);
        if (overRight != m_rightLoad.IsHighlighted()) {
            m_rightLoad.Hover(overRight);
            m_addedLoad.Hover(overRight);
        }
    });
}

void CPellimDlg::DragPulley(shell::Point point)
{
    if (m_ptLastPulley != shell::Point{}) {
        const int dy = point.y - m_ptLastPulley.y;
        const shell::Rect& disc = m_pulley.DiscRect();
        if (dy != 0 && disc.top + dy > kPulleyHighestTop && disc.bottom + dy < kPulleyLowestBottom) {
            DrawScene([&] {
                m_pulley.Move(dy);
                m_leftCord.ShiftTop(dy);
                m_rightCord.ShiftTop(dy);
                m_rightCord.ShiftEnd(dy);
            });
            m_stand.ShiftColumnTop(dy);
            ShowDistances();
        }
    }
    m_ptLastPulley = point;
}

void CPellimDlg::DragLoads(bool dragging, std::initializer_list<CWeight*> loads, shell::Point point)
{
    if (!dragging)
        return;
    if (m_ptLastLoad != shell::Point{}) {
        const int dx = point.x - m_ptLastLoad.x, dy = point.y - m_ptLastLoad.y;
        DrawScene([&] {
            for (CWeight* load : loads)
                load->Move(dx, dy);
        });
        InvalidateRect(Covered(loads), true);
    }
    m_ptLastLoad = point;
}

void CPellimDlg::OnLButtonUp(shell::Point)
{
    if (m_bBusy) {
        SetCursor(shell::Cursor::Arrow);
        return;
    }
    m_bMouseDown = m_bDragLeft = m_bDragRight = m_bDragPulley = false;
    InvalidateRect(true);
    m_ptLastLoad = m_ptLastPulley = {};
    ReadEdits();
    if (!m_bFallLeft && m_bGravity)
        SetFall(m_bFallLeft, kLeftFallTimer, true);
    if (!m_bFallRight && m_bGravity)
        SetFall(m_bFallRight, kRightFallTimer, true);
    if (!m_bAfterFirstRun)
        HookTest();
}

void CPellimDlg::OnGravity()
{
    ReadEdits();
    if (!LeftHooked())
        SetFall(m_bFallLeft, kLeftFallTimer, m_bGravity);
    if (!RightHooked())
        SetFall(m_bFallRight, kRightFallTimer, m_bGravity);
}

void CPellimDlg::SetFall(bool& falling, int timer, bool on)
{
    falling = on;
    if (on)
        SetTimer(timer, kFallTimerMs);
    else
        KillTimer(timer);
}

void CPellimDlg::FallTick(int timer, bool& falling, bool hooked, int toHook, std::initializer_list<CWeight*> loads)
{
    CWeight& lowest = **loads.begin();
    // A hook straight below the load holds it, whatever height it fell from.
    const int drop = std::min({kFallStep, RestBottom(lowest.GetRect()) - lowest.GetRect().bottom, toHook});
    // A load hanging on its hook, or standing on something, stays where it is.
    if (hooked || drop <= 0) {
        SetFall(falling, timer, false);
        // A load that has come down onto its hook may make the apparatus ready.
        if (!m_bAfterFirstRun)
            HookTest();
    }
    if (falling) {
        DrawScene([&] {
            for (CWeight* load : loads)
                load->Move(0, drop);
        });
    }
    InvalidateRect(Covered(loads), true);
}
