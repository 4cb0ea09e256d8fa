#include "scene_surface.h"

#include <utility>

namespace pellim {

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

void SceneSurface::RecordDrawing(const shell::Shape& shape)
{
    if (m_recorded != nullptr && !m_onlyAgain)
        shell::RecordShapeArea(shape, *m_canvas, *m_recorded);
}

void SceneSurface::Rectangle(const shell::Rect& rect)
{
    if (!m_canvas)
        return;
    m_canvas->Rectangle(rect);
    RecordDrawing(shell::RectangleShape{rect, m_pen, m_brush});
}

void SceneSurface::Ellipse(const shell::Rect& rect)
{
    if (!m_canvas)
        return;
    m_canvas->Ellipse(rect);
    RecordDrawing(shell::EllipseShape{rect, m_pen, m_brush});
}

void SceneSurface::MoveTo(int x, int y)
{
    m_position = {x, y};
    if (m_canvas)
        m_canvas->MoveTo(x, y);
}

void SceneSurface::LineTo(int x, int y)
{
    const shell::Point from = std::exchange(m_position, shell::Point{x, y});
    if (!m_canvas)
        return;
    m_canvas->LineTo(x, y);
    // A slanting line's smoothed edges darken where it is drawn again; a level or upright
    // one comes out the same.
    const shell::LineShape line{from, {x, y}, m_pen};
    if (m_onlyAgain && m_recorded != nullptr && from.x != x && from.y != y)
        shell::RecordShapeArea(line, *m_canvas, *m_recorded);
    else
        RecordDrawing(line);
}

void SceneSurface::TextOut(int x, int y, std::string_view text)
{
    if (!m_canvas)
        return;
    m_canvas->TextOut(x, y, text);
    // Text lies on an opaque box: drawn again, it comes out the same.
    if (m_recorded && !m_onlyAgain) {
        const shell::Size extent = m_canvas->GetTextExtent(text);
        m_recorded->Changed({x, y, x + extent.width, y + extent.height});
    }
}

void SceneSurface::Whiten(const shell::Rect& rect)
{
    if (!m_canvas)
        return;
    m_canvas->SelectPen(shell::stock::kWhitePen);
    m_canvas->SelectBrush(shell::stock::kWhiteBrush);
    m_canvas->Rectangle(rect);
    RecordDrawing(shell::RectangleShape{rect, shell::stock::kWhitePen, shell::stock::kWhiteBrush});
    m_canvas->SelectPen(m_pen);
    m_canvas->SelectBrush(m_brush);
}

}  // namespace pellim
