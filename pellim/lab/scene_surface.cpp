#include "scene_surface.h"

void SceneSurface::Bind(shell::Canvas& canvas)
{
    m_canvas = &canvas;
    canvas.SelectPen(m_pen);
    canvas.SelectBrush(m_brush);
    canvas.SetTextColor(m_textColor);
    // Text and hatching lie on white, the window surface's own background.
    canvas.SetBkColor(shell::Rgb(255, 255, 255));
    canvas.SetBkMode(shell::BkMode::Opaque);
}

void SceneSurface::SelectPen(const shell::Pen& pen)
{
    m_pen = pen;
    if (m_canvas)
        m_canvas->SelectPen(pen);
}

void SceneSurface::SelectBrush(const shell::Brush& brush)
{
    m_brush = brush;
    if (m_canvas)
        m_canvas->SelectBrush(brush);
}

void SceneSurface::SetTextColor(shell::Color color)
{
    m_textColor = color;
    if (m_canvas)
        m_canvas->SetTextColor(color);
}

void SceneSurface::Rectangle(const shell::Rect& rect)
{
    if (m_canvas)
        m_canvas->Rectangle(rect);
}

void SceneSurface::Ellipse(const shell::Rect& rect)
{
    if (m_canvas)
        m_canvas->Ellipse(rect);
}

void SceneSurface::MoveTo(int x, int y)
{
    if (m_canvas)
        m_canvas->MoveTo(x, y);
}

void SceneSurface::LineTo(int x, int y)
{
    if (m_canvas)
        m_canvas->LineTo(x, y);
}

void SceneSurface::TextOut(int x, int y, std::string_view text)
{
    if (m_canvas)
        m_canvas->TextOut(x, y, text);
}

void SceneSurface::Whiten(const shell::Rect& rect)
{
    if (!m_canvas)
        return;
    m_canvas->SelectPen(shell::stock::kWhitePen);
    m_canvas->SelectBrush(shell::stock::kWhiteBrush);
    m_canvas->Rectangle(rect);
    m_canvas->SelectPen(m_pen);
    m_canvas->SelectBrush(m_brush);
}
