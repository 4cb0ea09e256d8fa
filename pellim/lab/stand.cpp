#include "stand.h"

namespace pellim {

void CStand::Init(SceneSurface& surface)
{
    m_surface = &surface;
    m_aGuide[0] = {110, m_rcRingLeft.top};
    m_aGuide[1] = {195, m_rcRingLeft.top};
    m_s1 = {200, m_rcColumn.top, m_rcRingLeft.top - m_rcColumn.top};
    m_s2 = {200, m_rcRingLeft.top, m_rcColumn.bottom - m_rcRingLeft.top};
    m_surface->SelectPen(m_thickPen);
    Draw();
}

void CStand::Draw()
{
    m_surface->SelectPen(m_thinPen);
    m_surface->SelectBrush(shell::stock::kWhiteBrush);
    m_surface->Rectangle(m_rcPanel);
    m_surface->SelectBrush(shell::stock::kDarkGrayBrush);
    m_surface->Rectangle(m_rcBasePlate);
    m_surface->SelectBrush(shell::stock::kGrayBrush);
    m_surface->Rectangle(m_rcColumn);
    m_surface->Rectangle(m_rcRod);
    m_surface->SelectBrush(m_hatchBrush);
    m_surface->Rectangle(m_rcFloor);
    m_surface->Rectangle(m_rcRingLeft);
    m_surface->Rectangle(m_rcRingRight);
}

namespace {

// True when the rectangle, with a thin pen's pixel around it, meets one of the parts.
bool Meets(const shell::Rect& rect, const shell::StepChanges& parts)
{
    for (const shell::Rect& part : parts.Parts())
        if (part.left <= rect.right && rect.left <= part.right && part.top <= rect.bottom && rect.top <= part.bottom)
            return true;
    return false;
}

}  // namespace

shell::StepChanges CStand::LabelBoxes() const
{
    shell::StepChanges boxes;
    for (const Arrow& arrow : {m_s1, m_s2})
        boxes.Changed({arrow.x - 4, arrow.top - 1, arrow.x + 5, arrow.top + arrow.length + 3});
    boxes.Changed({m_aGuide[0].x - 1, m_aGuide[0].y - 1, m_aGuide[1].x + 2, m_aGuide[1].y + 2});
    return boxes;
}

void CStand::DrawPartial(const shell::StepChanges* near)
{
    m_surface->SelectPen(m_thinPen);
    const shell::StepChanges underLabels = LabelBoxes();
    const auto draw = [&](const shell::Rect& rect, const shell::Brush& brush) {
        m_surface->SelectBrush(brush);
        if (near == nullptr || Meets(rect, *near) || Meets(rect, underLabels))
            m_surface->Rectangle(rect);
    };
    draw(m_rcBasePlate, shell::stock::kDarkGrayBrush);
    draw(m_rcColumn, shell::stock::kGrayBrush);
    draw(m_rcFloor, m_hatchBrush);
    draw(m_rcRingLeft, m_hatchBrush);
    draw(m_rcRingRight, m_hatchBrush);
}

void CStand::DrawLabels()
{
    DrawDimension(m_s1, "S1", false);
    DrawDimension(m_s2, "S2", true);
}

void CStand::ShiftColumnTop(int dy)
{
    m_rcColumn.top += dy;
    m_rcRod.top += dy;
    m_rcRod.bottom += dy;
    m_s1.top += dy;
    m_s1.length -= dy;
}

void CStand::Line(shell::Point from, shell::Point to)
{
    m_surface->MoveTo(from.x, from.y);
    m_surface->LineTo(to.x, to.y);
}

void CStand::DrawDimension(const Arrow& arrow, std::string_view label, bool withGuide)
{
    const int x = arrow.x, y = arrow.top, length = arrow.length;
    Line({x, y}, {x - 3, y + 5});
    Line({x, y}, {x + 3, y + 5});
    Line({x, y}, {x, y + length + 1});
    Line({x, y + length + 1}, {x - 3, y + length - 5});
    Line({x, y + length}, {x + 3, y + length - 5});
    m_surface->SetTextColor(shell::Rgb(0, 0, 255));
    m_surface->TextOut(x + 5, y + length / 2 - 5, label);
    if (withGuide)
        Line(m_aGuide[0], m_aGuide[1]);
}

}  // namespace pellim
