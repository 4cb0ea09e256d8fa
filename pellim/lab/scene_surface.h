#pragma once

#include "shell/canvas.h"
#include "shell/shapes.h"
#include "shell/core/step_changes.h"

#include <string_view>

namespace pellim {

// The surface the apparatus draws on. It keeps its own pen, brush and colours from one
// drawing to the next, as a window surface held for the dialog's lifetime does, whatever
// the paint and the hints select in between: a cord drawn during a run takes the pen the
// last load left, not the hint box's. Drawing reaches the window only while a window
// surface is bound; unbound, the objects still move and the next paint shows them.
class SceneSurface {
public:
    // Draws on `canvas` from now on, with the scene's selections.
    void Bind(shell::Canvas& canvas);
    void Unbind() { m_canvas = nullptr; }
    // While `parts` is set, every drawing adds what it covers to it, pen and all; null stops
    // it. With `onlyAgain`, only what a drawing changes when it is drawn again just where and
    // as it was drawn: slanting lines, whose smoothed edges darken.
    void Record(shell::StepChanges* parts, bool onlyAgain = false)
    {
        m_recorded = parts;
        m_onlyAgain = onlyAgain;
    }

    void SelectPen(const shell::Pen& pen);
    const shell::Pen& SelectedPen() const { return m_pen; }
    void SelectBrush(const shell::Brush& brush);
    void SetTextColor(shell::Color color);

    void Rectangle(const shell::Rect& rect);
    void Ellipse(const shell::Rect& rect);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void TextOut(int x, int y, std::string_view text);
    // Whitens a rectangle, outline and all, as a surface of its own would, leaving the
    // scene's selections as they were.
    void Whiten(const shell::Rect& rect);

private:
    // Adds all that a drawing may touch to what is recorded, unless only what changes when
    // drawn again is.
    void RecordDrawing(const shell::Shape& shape);

    shell::Canvas* m_canvas = nullptr;
    shell::StepChanges* m_recorded = nullptr;
    bool m_onlyAgain = false;
    shell::Point m_position;  // where the next line starts
    shell::Pen m_pen = shell::stock::kBlackPen;
    shell::Brush m_brush = shell::stock::kWhiteBrush;
    shell::Color m_textColor = shell::Rgb(0, 0, 0);
};

}  // namespace pellim
