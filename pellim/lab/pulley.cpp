#include "pulley.h"

#include <cmath>

namespace pellim {

namespace {

constexpr int kRadius = 40;
constexpr double kPi = 3.141592;

shell::Point SpokeEnd(shell::Point base, double angle)
{
    return {base.x + static_cast<int>(kRadius * std::cos(angle)), base.y + static_cast<int>(kRadius * std::sin(angle))};
}

}  // namespace

void CPulley::Init(SceneSurface& surface, int cx, int cy)
{
    m_surface = &surface;
    m_fTheta1 = 0.785398f;
    m_fTheta2 = 2.356194f;
    m_rcDisc = {cx - kRadius, cy - kRadius, cx + kRadius, cy + kRadius};
    m_aBase.fill({cx, cy});
    ComputeSpokeEnds();
    SetHighlight(false);
    m_rcAxle = {cx - 3, cy - 3, cx + 5, cy + 5};
}

void CPulley::ComputeSpokeEnds()
{
    m_aEnd[0] = SpokeEnd(m_aBase[0], m_fTheta1);
    m_aEnd[1] = SpokeEnd(m_aBase[1], m_fTheta1 + kPi);
    m_aEnd[2] = SpokeEnd(m_aBase[2], m_fTheta2);
    m_aEnd[3] = SpokeEnd(m_aBase[3], m_fTheta2 + kPi);
}

void CPulley::SetHighlight(bool on)
{
    m_surface->SelectPen(on ? m_redPen : m_blackPen);
}

void CPulley::Draw()
{
    SetHighlight(m_bHighlighted);
    m_surface->SelectBrush(shell::stock::kWhiteBrush);
    m_surface->Ellipse(m_rcDisc);
    m_surface->SelectBrush(shell::stock::kBlackBrush);
    m_surface->Ellipse(m_rcAxle);
    m_surface->SelectBrush(shell::stock::kWhiteBrush);
    for (int spoke = 0; spoke < 4; spoke += 2) {
        m_surface->MoveTo(m_aEnd[spoke].x, m_aEnd[spoke].y);
        m_surface->LineTo(m_aEnd[spoke + 1].x, m_aEnd[spoke + 1].y);
    }
}

void CPulley::Erase()
{
    m_surface->SelectPen(m_whitePen);
    m_surface->Ellipse(m_rcDisc);
    m_surface->SelectPen(m_blackPen);
}

void CPulley::Rotate(float delta)
{
    m_surface->SelectBrush(shell::stock::kWhiteBrush);
    if (delta == 0)
        return;
    Erase();
    m_fTheta1 = static_cast<float>(m_fTheta1 + delta * 0.03);
    m_fTheta2 = static_cast<float>(m_fTheta1 + 1.570796);
    ComputeSpokeEnds();
    Draw();
}

void CPulley::Move(int dy)
{
    Erase();
    m_rcDisc.top += dy;
    m_rcDisc.bottom += dy;
    for (shell::Point& base : m_aBase)
        base.y += dy;
    m_rcAxle.top += dy;
    m_rcAxle.bottom += dy;
    ComputeSpokeEnds();
    Draw();
}

void CPulley::Hover(bool on)
{
    m_bHighlighted = on;
    Draw();
}

}  // namespace pellim
