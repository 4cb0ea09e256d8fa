#include "weight.h"

#include <algorithm>

namespace pellim {

shell::Rect UnionRect(const shell::Rect& a, const shell::Rect& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

void CWeight::Place(SceneSurface& surface, int cx, int cy, int side)
{
    const int half = side / 2;
    SetUp(surface, {cx - half, cy - half, cx + half, cy + half});
}

void CWeight::PlaceRect(SceneSurface& surface, int left, int top, int right, int bottom)
{
    m_bNoLabel = true;
    SetUp(surface, {left, top, right, bottom});
}

void CWeight::SetUp(SceneSurface& surface, const shell::Rect& rect)
{
    m_surface = &surface;
    m_rect = rect;
    m_rcPrevious = m_rcHome = m_rcInvalid = rect;
    m_surface->SelectBrush(m_bodyBrush);
    m_bHighlighted = false;
    Draw();
}

void CWeight::SetHighlight(bool on)
{
    m_surface->SetTextColor(on ? shell::Rgb(255, 0, 0) : shell::Rgb(0, 0, 0));
    m_surface->SelectPen(on ? m_highlightPen : m_normalPen);
}

void CWeight::Draw()
{
    m_surface->SelectBrush(m_bodyBrush);
    SetHighlight(m_bHighlighted);
    m_surface->Rectangle(m_rect);
    if (!m_bNoLabel)
        m_surface->TextOut(m_rect.left + 3, m_rect.top + 3, "M");
}

void CWeight::Erase()
{
    if (m_rect == m_rcPrevious)
        return;
    m_surface->SelectBrush(m_eraseBrush);
    m_surface->SelectPen(m_erasePen);
    m_surface->Rectangle(m_rcPrevious);
    m_surface->SelectPen(m_normalPen);
    m_surface->SelectBrush(m_bodyBrush);
}

void CWeight::Move(int dx, int dy)
{
    MoveTo(m_rect.left + dx, m_rect.top + dy);
}

void CWeight::MoveTo(int left, int top)
{
    m_rcPrevious = m_rect;
    m_rect = {left, top, left + m_rect.Width(), top + m_rect.Height()};
    const shell::Rect both = UnionRect(m_rcPrevious, m_rect);
    m_rcInvalid = shell::Inflated(both, 2);
    Draw();
}

void CWeight::Reset()
{
    m_rect = m_rcHome;
    Draw();
}

void CWeight::Hover(bool on)
{
    m_bHighlighted = on;
    Draw();
}

}  // namespace pellim
