#pragma once

#include "geometry.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace shell {

// What one step of a motion changed on the screen, in client pixels: the shell repaints
// exactly these parts and nothing else.
class StepChanges {
public:
    // A shape that moved: where it stood before the step and where it stands after it.
    void Moved(const Rect& before, const Rect& after)
    {
        Changed(before);
        Changed(after);
    }
    // A part drawn anew where it stands (a caption, a reading, a table row).
    void Changed(const Rect& part)
    {
        if (part.Width() > 0 && part.Height() > 0)
            m_parts.push_back(part);
    }

    // A straight line `width` pixels wide, smoothed at its edges: covered by small squares
    // along it, so that a slanting line repaints little more than itself.
    void Line(Point from, Point to, int width)
    {
        constexpr int kPiece = 8;  // pixels along the line a square covers
        const int margin = width / 2 + 2;
        const int length = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
        const int pieces = length / kPiece + 1;
        Point start = from;
        for (int piece = 1; piece <= pieces; ++piece) {
            const Point end{from.x + (to.x - from.x) * piece / pieces, from.y + (to.y - from.y) * piece / pieces};
            Changed({std::min(start.x, end.x) - margin, std::min(start.y, end.y) - margin,
                     std::max(start.x, end.x) + margin + 1, std::max(start.y, end.y) + margin + 1});
            start = end;
        }
    }

    const std::vector<Rect>& Parts() const { return m_parts; }
    bool Empty() const { return m_parts.empty(); }
    void Clear() { m_parts.clear(); }

private:
    std::vector<Rect> m_parts;
};

}  // namespace shell
