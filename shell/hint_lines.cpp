#include "hint_lines.h"

#include "canvas.h"
#include "lab_text.h"
#include "shell/core/format.h"


namespace shell {

std::vector<HintLine> HintColumn(Point first, int spacing, std::span<const std::string_view> texts)
{
    std::vector<HintLine> lines;
    lines.reserve(texts.size());
    for (std::string_view text : texts)
        lines.push_back({{first.x, first.y + spacing * static_cast<int>(lines.size())}, text});
    return lines;
}

void DrawHintLines(Canvas& surface, std::span<const HintLine> lines)
{
    for (const HintLine& line : lines)
        surface.TextOut(line.at.x, line.at.y, line.text);
}

void AddHintLines(std::vector<Shape>& shapes, std::span<const HintLine> lines, const TextLook& look,
                  std::size_t places)
{
    for (const HintLine& line : lines)
        shapes.push_back(TextShape{line.at, std::string(line.text), look});
    for (std::size_t place = lines.size(); place < places; ++place)
        shapes.push_back(NoShape{});
}

std::string HintLinesText(std::span<const HintLine> lines)
{
    std::vector<std::string_view> texts;
    texts.reserve(lines.size());
    for (const HintLine& line : lines)
        texts.push_back(line.text);
    return ShownHintText(texts);
}

std::string ShownHintText(std::span<const std::string_view> lines)
{
    std::vector<std::string> shown;
    shown.reserve(lines.size());
    for (std::string_view line : lines)
        shown.push_back(LabText(line));
    const std::vector<std::string_view> texts(shown.begin(), shown.end());
    return JoinHintLines(texts);
}

}  // namespace shell
