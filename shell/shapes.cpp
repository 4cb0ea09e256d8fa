#include "shapes.h"

#include "canvas.h"
#include "lab_text.h"
#include "shell/core/step_changes.h"

#include <algorithm>
#include <string_view>

namespace shell {

namespace {

// How far a glyph may reach beyond its cell; the canvas draws a text with as much around it.
constexpr int kGlyphReach = 2;

// One device pixel of smoothing, at any ratio of at least one, lies within a client pixel.
constexpr int kSmoothing = 1;

struct Drawer {
    Canvas& surface;

    void operator()(const NoShape&) const {}
    void operator()(const PictureShape& shape) const
    {
        const Size size = shape.picture->GetSize();
        surface.BitBlt(shape.at.x, shape.at.y, size.width, size.height, *shape.picture, 0, 0);
    }
    void operator()(const EllipseShape& shape) const
    {
        surface.SelectPen(shape.pen);
        surface.SelectBrush(shape.brush);
        surface.Ellipse(shape.box);
    }
    void operator()(const RectangleShape& shape) const
    {
        surface.SelectPen(shape.pen);
        surface.SelectBrush(shape.brush);
        surface.Rectangle(shape.box);
    }
    void operator()(const LineShape& shape) const
    {
        surface.SelectPen(shape.pen);
        surface.MoveTo(shape.from.x, shape.from.y);
        surface.LineTo(shape.to.x, shape.to.y);
    }
    void operator()(const TextShape& shape) const
    {
        surface.SelectFont(shape.look.font);
        surface.SetTextColor(shape.look.color);
        surface.SetBkColor(shape.look.background);
        surface.SetBkMode(shape.look.mode);
        surface.TextOut(shape.at.x, shape.at.y, shape.text);
    }
};

// How far an outline reaches beyond its box: half its pen, which the canvas centres on the
// box's edge pixels, and its smoothing.
int OutlineReach(const Pen& pen)
{
    return pen.style == PenStyle::Null ? kSmoothing : (std::max(1, pen.width) + 1) / 2 + kSmoothing;
}

// Records the part of a line of text, as drawn on `measure`, from its character `from` on.
void RecordText(const TextShape& shape, std::size_t from, Canvas& measure, StepChanges& changes)
{
    if (shape.text.empty())
        return;
    measure.SelectFont(shape.look.font);
    const std::string_view text = shape.text;
    const int start = from > 0 ? measure.GetTextExtent(text.substr(0, from)).width : 0;
    const Size whole = measure.GetTextExtent(text);
    changes.Changed({shape.at.x + start - kGlyphReach, shape.at.y - kGlyphReach, shape.at.x + whole.width + kGlyphReach,
                     shape.at.y + whole.height + kGlyphReach});
}

// True when both lines run from one point along the same row or column of pixels.
bool AlongOneAxis(const LineShape& one, const LineShape& other)
{
    const bool upright = one.from.x == one.to.x && other.from.x == other.to.x;
    const bool level = one.from.y == one.to.y && other.from.y == other.to.y;
    return upright || level;
}

// Records what differs between two shapes that stand at the same place in their lists.
void RecordChange(const Shape& before, const Shape& after, Canvas& measure, StepChanges& changes)
{
    if (before == after)
        return;
    const auto* was = std::get_if<TextShape>(&before);
    const auto* is = std::get_if<TextShape>(&after);
    if (was != nullptr && is != nullptr && was->at == is->at && was->look == is->look) {
        // Rewritten in place: only from the first character that differs, unless a text is
        // shown translated, and its characters are not the ones compared.
        const bool translated = LabText(was->text) != was->text || LabText(is->text) != is->text;
        std::size_t same = translated ? 0
                                      : static_cast<std::size_t>(std::mismatch(was->text.begin(), was->text.end(),
                                                                               is->text.begin(), is->text.end())
                                                                     .first -
                                                                 was->text.begin());
        // Back to the start of the character that differs: letters take several bytes.
        while (same > 0 && same < was->text.size() && (static_cast<unsigned char>(was->text[same]) & 0xC0) == 0x80)
            --same;
        RecordText(*was, same, measure, changes);
        RecordText(*is, same, measure, changes);
        return;
    }
    const auto* picture = std::get_if<PictureShape>(&before);
    const auto* slid = std::get_if<PictureShape>(&after);
    if (picture != nullptr && slid != nullptr && !picture->bands.empty() && picture->picture == slid->picture &&
        picture->bands == slid->bands && picture->at.x == slid->at.x) {
        // Slid up or down: each band from where it was to where it is.
        const int high = std::min(picture->at.y, slid->at.y) - kSmoothing;
        const int low = std::max(picture->at.y, slid->at.y) + kSmoothing;
        const int width = slid->picture->GetSize().width;
        for (const RowBand& band : slid->bands)
            changes.Changed({slid->at.x - kSmoothing, high + band.top, slid->at.x + width + kSmoothing, low + band.bottom});
        return;
    }
    const auto* line = std::get_if<LineShape>(&before);
    const auto* grown = std::get_if<LineShape>(&after);
    if (line != nullptr && grown != nullptr && line->from == grown->from && line->pen == grown->pen &&
        line->pen.style != PenStyle::Null && AlongOneAxis(*line, *grown)) {
        // Lengthened or shortened along itself: only the part between its two ends.
        changes.Line(line->to, grown->to, std::max(1, line->pen.width));
        return;
    }
    RecordShapeArea(before, measure, changes);
    RecordShapeArea(after, measure, changes);
}

}  // namespace

void RecordShapeArea(const Shape& shape, Canvas& measure, StepChanges& changes)
{
    if (std::holds_alternative<NoShape>(shape))
        return;
    if (const auto* picture = std::get_if<PictureShape>(&shape))
        changes.Changed(Inflated(RectAt(picture->at, picture->picture->GetSize()), kSmoothing));
    else if (const auto* ellipse = std::get_if<EllipseShape>(&shape))
        changes.Changed(Inflated(ellipse->box, OutlineReach(ellipse->pen)));
    else if (const auto* rectangle = std::get_if<RectangleShape>(&shape))
        changes.Changed(Inflated(rectangle->box, OutlineReach(rectangle->pen)));
    else if (const auto* line = std::get_if<LineShape>(&shape)) {
        if (line->pen.style != PenStyle::Null)
            changes.Line(line->from, line->to, std::max(1, line->pen.width));
    } else
        RecordText(std::get<TextShape>(shape), 0, measure, changes);
}

void DrawShapes(Canvas& surface, std::span<const Shape> shapes)
{
    const Pen pen = surface.SelectPen(stock::kBlackPen);
    const Brush brush = surface.SelectBrush(stock::kWhiteBrush);
    const Font font = surface.SelectFont({});
    const Color color = surface.SetTextColor({});
    const Color background = surface.SetBkColor(Rgb(255, 255, 255));
    const BkMode mode = surface.SetBkMode(BkMode::Opaque);
    for (const Shape& shape : shapes)
        std::visit(Drawer{surface}, shape);
    surface.SelectPen(pen);
    surface.SelectBrush(brush);
    surface.SelectFont(font);
    surface.SetTextColor(color);
    surface.SetBkColor(background);
    surface.SetBkMode(mode);
}

void RecordShapeChanges(std::span<const Shape> before, std::span<const Shape> after, Canvas& measure,
                        StepChanges& changes)
{
    const std::size_t common = std::min(before.size(), after.size());
    for (std::size_t at = 0; at < common; ++at)
        RecordChange(before[at], after[at], measure, changes);
    for (std::size_t at = common; at < before.size(); ++at)
        RecordShapeArea(before[at], measure, changes);
    for (std::size_t at = common; at < after.size(); ++at)
        RecordShapeArea(after[at], measure, changes);
}

}  // namespace shell
