#pragma once

#include "geometry.h"

#include <vector>

namespace shell {

// What one step of a motion changed on the screen, in client pixels: the shell repaints
// these parts and nothing else. It records them from the shapes a lab lists (shapes.h).
class StepChanges {
public:
    // A shape that moved: where it stood before the step and where it stands after it.
    void Moved(const Rect& before, const Rect& after);
    // A part drawn anew where it stands (a caption, a reading, a table row).
    void Changed(const Rect& part);
    // A straight line `width` pixels wide, smoothed at its edges: covered by a few boxes
    // along it, so that a slanting line repaints little more than its own strip, cut on a
    // grid of 40 pixels so that lines running alike share the boxes' edges.
    void Line(Point from, Point to, int width);

    const std::vector<Rect>& Parts() const { return m_parts; }
    bool Empty() const { return m_parts.empty(); }

    // The parts joined into at most `most` rectangles that cover them all, joining first the
    // two whose common bounding box adds the least area. Every rectangle repainted costs the
    // toolkit and the display a fixed amount besides its pixels, so a few slightly larger
    // rectangles are cheaper than many tight ones.
    std::vector<Rect> Joined(std::size_t most) const;

private:
    std::vector<Rect> m_parts;
};

}  // namespace shell
