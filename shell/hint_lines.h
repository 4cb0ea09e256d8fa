#pragma once

#include "shapes.h"
#include "shell/core/geometry.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

class Canvas;

// A line of a hint panel, drawn with its top-left corner at a point of the window (pixels of
// its layout).
struct HintLine {
    Point at;
    std::string_view text;
};

// Lines one under the other: the first with its top-left at `first`, each next one `spacing`
// pixels lower. An empty text keeps its place and draws nothing.
std::vector<HintLine> HintColumn(Point first, int spacing, std::span<const std::string_view> texts);

// Draws the lines in the font, colours and background mode the surface has selected.
void DrawHintLines(Canvas& surface, std::span<const HintLine> lines);

// Adds the lines to a list of shapes, as texts drawn with `look`, and empty places after them
// up to `places` in all, so that a hint of fewer lines leaves the shapes after it in place.
void AddHintLines(std::vector<Shape>& shapes, std::span<const HintLine> lines, const TextLook& look,
                  std::size_t places = 0);

// The lines as one text, as a screen reader reads it (see JoinHintLines in core/format.h).
std::string HintLinesText(std::span<const HintLine> lines);

// The lines of a hint, each in the language the programs speak, as one text for a screen
// reader.
std::string ShownHintText(std::span<const std::string_view> lines);

}  // namespace shell
