#pragma once

#include "drawing.h"
#include "shell/core/geometry.h"

#include <span>
#include <string>
#include <variant>
#include <vector>

namespace shell {

class Canvas;
class StepChanges;

// The shapes a lab's picture is made of where a step or an action may move or change it.
// A lab lists them in one function, draws them with DrawShapes, and the shell compares the
// list before and after each step to repaint what differs; no lab works out its own boxes.

// Nothing, keeping the place in the list of a shape that is not shown now, so that the
// shapes after it are compared with themselves.
struct NoShape {
    friend bool operator==(const NoShape&, const NoShape&) = default;
};

// Rows of a picture, from its top, that differ from the row above them.
struct RowBand {
    int top = 0;
    int bottom = 0;
    friend bool operator==(const RowBand&, const RowBand&) = default;
};

// A picture copied at its own size with its top-left corner at `at`.
struct PictureShape {
    const Canvas* picture = nullptr;
    Point at;
    // Where its look changes along y: between these bands each row is like the one above
    // it, so that sliding up or down it changes the screen only by its bands' travel. None:
    // it may change anywhere.
    std::vector<RowBand> bands;
    friend bool operator==(const PictureShape&, const PictureShape&) = default;
};

// An ellipse in its bounding box, outlined with the pen and filled with the brush.
struct EllipseShape {
    Rect box;
    Pen pen;
    Brush brush;
    friend bool operator==(const EllipseShape&, const EllipseShape&) = default;
};

// A rectangle by its bounding box, outlined with the pen and filled with the brush.
struct RectangleShape {
    Rect box;
    Pen pen;
    Brush brush;
    friend bool operator==(const RectangleShape&, const RectangleShape&) = default;
};

// A straight line from `from` up to, not including, `to`.
struct LineShape {
    Point from;
    Point to;
    Pen pen;
    friend bool operator==(const LineShape&, const LineShape&) = default;
};

// How a line of text is drawn: its font, its colour, and the background behind its cell.
struct TextLook {
    Font font;
    Color color{0, 0, 0};
    Color background{255, 255, 255};
    BkMode mode = BkMode::Opaque;
    friend bool operator==(const TextLook&, const TextLook&) = default;
};

// A line of text with its top-left corner at `at`. An empty text draws nothing.
struct TextShape {
    Point at;
    std::string text;
    TextLook look;
    friend bool operator==(const TextShape&, const TextShape&) = default;
};

using Shape = std::variant<NoShape, PictureShape, EllipseShape, RectangleShape, LineShape, TextShape>;

// Draws the shapes in order, each with its own pen, brush, font and colours; the surface's
// selections are as they were afterwards.
void DrawShapes(Canvas& surface, std::span<const Shape> shapes);

// Records in `changes` all that a shape may touch, its pen and smoothing included. Texts are
// measured on `measure`, which is left with the text's font.
void RecordShapeArea(const Shape& shape, Canvas& measure, StepChanges& changes);

// Records in `changes` the pixels that may look different going from `before` to `after`:
// a shape at the same place in both lists that is the same draws the same and is passed
// over; any other shape repaints all it may touch, its pen and smoothing included, where it
// stood and where it stands. A text that keeps its place and look is repainted from its
// first character that differs, a line lengthened along itself from its new part, a picture
// slid up or down with its bands from their travel. Texts are measured on `measure`.
void RecordShapeChanges(std::span<const Shape> before, std::span<const Shape> after, Canvas& measure,
                        StepChanges& changes);

}  // namespace shell
