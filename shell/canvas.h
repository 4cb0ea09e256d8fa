#pragma once

#include "drawing.h"
#include "shell/core/geometry.h"

#include <memory>
#include <string_view>

namespace shell {

// A drawing surface in client pixels with the platform's drawing rules: Rectangle and
// Ellipse by bounding box with the right and bottom edges excluded (a null pen fills one
// pixel short), lines without their end pixel, text anchored at its top-left point.
// Selections (pen, brush, font, colours, background mode) persist between drawings and over
// a resize. The pixels are kept at the surface's device pixel ratio (which includes any
// scale of the layout), so drawing stays crisp on every screen while the labs keep their
// layout coordinates. Coordinates far outside any screen are clamped, never overflowed.
class Canvas {
public:
    // A white surface of this size in client pixels.
    explicit Canvas(Size size, double devicePixelRatio = 1.0);
    ~Canvas();
    Canvas(Canvas&&) noexcept;
    Canvas& operator=(Canvas&&) noexcept;

    Size GetSize() const;
    double DevicePixelRatio() const;
    // A new size or ratio; the selections stay, the old pixels stay where they fit and the
    // rest is filled with `background`.
    void Resize(Size size, double devicePixelRatio, Color background);

    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);
    Font SelectFont(const Font& font);
    Color SetTextColor(Color color);
    Color SetBkColor(Color color);
    BkMode SetBkMode(BkMode mode);

    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const Rect& rect) { Rectangle(rect.left, rect.top, rect.right, rect.bottom); }
    void Ellipse(int left, int top, int right, int bottom);
    void Ellipse(const Rect& rect) { Ellipse(rect.left, rect.top, rect.right, rect.bottom); }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void TextOut(int x, int y, std::string_view text);
    // Width and height of a line of text in the selected font.
    Size GetTextExtent(std::string_view text) const;
    // Fills from a point outwards up to the border colour with the selected brush.
    // Returns false when the point itself has the border colour or lies outside, and on a
    // view's surface, which paints the window in place and keeps no pixels to read.
    bool FloodFill(int x, int y, Color border);
    void PatBlt(int x, int y, int width, int height, PatternOp op = PatternOp::PatCopy);
    void BitBlt(int x, int y, int width, int height, const Canvas& source, int sourceX, int sourceY);
    void StretchBlt(int x, int y, int width, int height, const Canvas& source, int sourceX, int sourceY,
                    int sourceWidth, int sourceHeight);

    // Colour at the centre of a client pixel (black on a view's surface, as above).
    Color GetPixel(int x, int y) const;
    // False when nothing drawn within `area` could show: it lies outside what this paint
    // may change. A lab skips costly drawing there.
    bool MayShow(const Rect& area) const;

    // The toolkit side, for the shell.
    struct Impl;
    Impl& Internal() const { return *m_impl; }

private:
    std::unique_ptr<Impl> m_impl;
};

}  // namespace shell
