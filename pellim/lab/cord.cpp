#include "cord.h"

namespace pellim {

void CCord::Init(SceneSurface& surface, int top, int x, int end)
{
    m_surface = &surface;
    m_nTop = m_nHomeTop = top;
    m_nX = m_nHomeX = x;
    m_nEnd = m_nHomeEnd = end;
    m_surface->SelectPen(shell::stock::kBlackPen);
    Draw();
}

void CCord::Draw()
{
    m_surface->MoveTo(m_nX, m_nTop);
    m_surface->LineTo(m_nX, m_nEnd);
}

void CCord::Shorten(int n)
{
    m_nEnd -= n;
    Draw();
}

void CCord::Lengthen(int n)
{
    m_nEnd += n;
    Draw();
}

void CCord::ShiftTop(int n)
{
    m_nTop += n;
    m_nHomeTop += n;
}

void CCord::ShiftEnd(int n)
{
    m_nHomeEnd += n;
    Lengthen(n);
}

void CCord::SetEnd(int y)
{
    m_nEnd = y;
    Draw();
}

void CCord::Reset()
{
    m_nX = m_nHomeX;
    m_nEnd = m_nHomeEnd;
    m_nTop = m_nHomeTop;
    Draw();
}

}  // namespace pellim
