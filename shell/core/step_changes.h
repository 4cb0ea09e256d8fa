#pragma once

#include "geometry.h"
#include "shell/canvas.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace shell {

// What one step of a motion changed on the screen, in client pixels: the shell repaints
// these parts and nothing else.
class StepChanges {
public:
    // A shape that moved: where it stood before the step and where it stands after it.
    void Moved(const Rect& before, const Rect& after);
    // A part drawn anew where it stands (a caption, a reading, a table row).
    void Changed(const Rect& part);
    // A line of text at `at` rewritten from `before` to `after`, as the font `measure` has
    // selected lays them out: the part from the first character that differs, with the
    // pixels its glyphs may reach beyond their cells. An empty text is none.
    // (Inline, so that only the labs that draw text link the canvas.)
    void Text(const Canvas& measure, Point at, std::string_view before, std::string_view after)
    {
        constexpr int kGlyphReach = 2;
        const std::size_t same = static_cast<std::size_t>(
            std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first - before.begin());
        if (same == before.size() && same == after.size())
            return;
        const int start = same > 0 ? measure.GetTextExtent(before.substr(0, same)).width : 0;
        const Size was = before.empty() ? Size{} : measure.GetTextExtent(before);
        const Size is = after.empty() ? Size{} : measure.GetTextExtent(after);
        Changed({at.x + start - kGlyphReach, at.y - kGlyphReach, at.x + std::max(was.width, is.width) + kGlyphReach,
                 at.y + std::max(was.height, is.height) + kGlyphReach});
    }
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
