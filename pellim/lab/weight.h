#pragma once

#include "scene_surface.h"

namespace pellim {

// A load: a hatched square labelled M, or the flat added load without a label. It draws
// itself where it stands; a move draws it at its new place and leaves the erasing of the
// old one to the next Erase or paint.
class CWeight {
public:
    virtual ~CWeight() = default;

    // A square of `side` px centred on (cx, cy), labelled M, and draws it.
    void Place(SceneSurface& surface, int cx, int cy, int side);
    // An unlabelled rectangle, and draws it.
    void PlaceRect(SceneSurface& surface, int left, int top, int right, int bottom);
    void Draw();
    // Whitens the place of the last move, unless the load stayed where it was.
    void Erase();
    // Moves by (dx, dy) and draws at the new place.
    void Move(int dx, int dy);
    // Puts the load at (left, top), keeping its size, and draws it.
    void MoveTo(int left, int top);
    // Back to the place of its set-up, and drawn.
    void Reset();
    // The pointer has come over it (red) or left it (black); drawn again.
    void Hover(bool on);

    const shell::Rect& GetRect() const { return m_rect; }
    // Where it was set up, on the floor.
    const shell::Rect& Home() const { return m_rcHome; }
    // What the last move covered, old and new places, with 2 px to spare on every side.
    const shell::Rect& InvalidationRect() const { return m_rcInvalid; }
    bool IsHighlighted() const { return m_bHighlighted; }

private:
    void SetUp(SceneSurface& surface, const shell::Rect& rect);
    void SetHighlight(bool on);

    shell::Rect m_rect;
    bool m_bNoLabel = false;
    bool m_bHighlighted = false;
    shell::Rect m_rcInvalid;
    SceneSurface* m_surface = nullptr;
    shell::Rect m_rcPrevious;
    shell::Rect m_rcHome;
    shell::Brush m_eraseBrush = shell::HatchBrush(shell::Rgb(255, 255, 255));
    shell::Pen m_erasePen{shell::PenStyle::Solid, 2, shell::Rgb(255, 255, 255)};
    shell::Brush m_bodyBrush = shell::HatchBrush(shell::Rgb(0, 0, 100));
    shell::Pen m_normalPen{shell::PenStyle::Solid, 2, shell::Rgb(0, 0, 0)};
    shell::Pen m_highlightPen{shell::PenStyle::Solid, 2, shell::Rgb(255, 0, 0)};
};

// The smallest rectangle holding both.
shell::Rect UnionRect(const shell::Rect& a, const shell::Rect& b);

}  // namespace pellim
