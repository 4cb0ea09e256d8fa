#pragma once

namespace shell {

// A point in client pixels, y growing downwards.
struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A rectangle in client pixels: left and top edges inside, right and bottom edges outside.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Hit test of a sensitive area: left and top edges inside, right and bottom outside.
inline bool PtInRect(const Rect& rect, Point point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

// The middle of a rectangle, where a click on it lands.
inline Point CentreOf(const Rect& rect)
{
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// The rectangle grown by `by` pixels on every side: what a shape's outline or smoothed edge
// may reach beyond its box.
inline Rect Inflated(const Rect& rect, int by)
{
    return {rect.left - by, rect.top - by, rect.right + by, rect.bottom + by};
}

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// The rectangle of a size with its top left corner at `at`: where a picture drawn there lies.
inline Rect RectAt(Point at, Size size)
{
    return {at.x, at.y, at.x + size.width, at.y + size.height};
}

}  // namespace shell
