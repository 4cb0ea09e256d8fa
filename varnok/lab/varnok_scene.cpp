// The Cp/Cv lab's picture: the cyan work area with the apparatus and the two data tables,
// the blue-violet panel with the five buttons and the pointing hand, and the hint panel.

#include "hints.h"
#include "scene_layout.h"
#include "varnok/resources/varnok_resources.h"
#include "varnok_view.h"

#include "shell/core/format.h"

#include <array>
#include <vector>

using varnok::Apparatus;
using varnok::Button;

namespace {

using shell::Rgb;

const shell::Brush kWorkAreaBrush = shell::SolidBrush(Rgb(0, 255, 255));
const shell::Brush kPanelBrush = shell::SolidBrush(Rgb(64, 0, 255));
const shell::Brush kButtonBrush = shell::SolidBrush(Rgb(255, 0, 255));
const shell::Brush kPaperBrush = shell::SolidBrush(Rgb(254, 254, 200));
const shell::Brush kTitleBrush = shell::SolidBrush(Rgb(219, 94, 251));

const shell::Font kTwoLineCaptionFont{17};

// Where the one-line captions, the buttons' names, begin.
struct Caption {
    Button button;
    shell::Point at;
};
constexpr Caption kCaptions[] = {
    {Button::Start, {693, 65}},
    {Button::Continue, {675, 157}},
    {Button::Restart, {688, 336}},
    {Button::Exit, {695, 428}},
};

}  // namespace

void CVarnokView::OnPaint(shell::Canvas& surface)
{
    DrawFrame(surface);
}

void CVarnokView::DrawFrame(shell::Canvas& surface)
{
    OnDraw(surface);
    DrawPictures(surface);
}

void CVarnokView::OnDraw(shell::Canvas& dc)
{
    dc.SelectPen(shell::stock::kBlackPen);
    dc.SetTextColor(Rgb(0, 0, 0));

    dc.SelectBrush(kWorkAreaBrush);
    dc.Rectangle(0, 0, 640, 650);
    dc.SelectBrush(kPanelBrush);
    dc.Rectangle(640, 0, 850, 650);
    DrawButtons(dc);

    dc.SelectBrush(kPaperBrush);
    dc.Rectangle(265, 10, 628, 100);
    dc.Rectangle(380, 105, 628, 257);
    dc.Rectangle(100, 280, 630, 520);
    dc.SelectBrush(kTitleBrush);
    dc.Rectangle(380, 105, 628, 140);
    dc.Rectangle(100, 265, 630, 300);

    dc.MoveTo(380, 195);
    dc.LineTo(628, 195);
    dc.MoveTo(450, 140);
    dc.LineTo(450, 257);
    for (int y : {350, 385, 420, 455, 490}) {
        dc.MoveTo(100, y);
        dc.LineTo(630, y);
    }
    for (int x : {160, 250, 340, 430, 520}) {
        dc.MoveTo(x, 300);
        dc.LineTo(x, 520);
    }
    dc.TextOut(425, 115, "Динамические данные");
    dc.TextOut(300, 275, "Окончательные данные");

    DrawTables(dc);
    DrawHints(dc);
}

void CVarnokView::DrawButtons(shell::Canvas& dc)
{
    dc.SelectBrush(kButtonBrush);
    for (Button button : varnok::kButtons)
        dc.Ellipse(varnok::ButtonRect(button));

    dc.SetBkMode(shell::BkMode::Transparent);
    for (const Caption& caption : kCaptions)
        dc.TextOut(caption.at.x, caption.at.y, varnok::ControlName(varnok::ControlOf(caption.button)));
    // The two words of the questions button one under the other, centred in its ellipse,
    // a size smaller so that the long word keeps clear of the outline.
    const shell::Font font = dc.SelectFont(kTwoLineCaptionFont);
    const shell::Rect ellipse = varnok::ButtonRect(Button::Questions);
    const shell::Size upper = dc.GetTextExtent("Контрольные");
    const int lowerWidth = dc.GetTextExtent("вопросы").width;
    const int centreX = (ellipse.left + ellipse.right) / 2;
    // The lower word has no tall letters: the pair sits a little low to look centred.
    const int lineGap = upper.height - 2;
    const int top = (ellipse.top + ellipse.bottom) / 2 - lineGap + 2;
    dc.TextOut(centreX - upper.width / 2, top, "Контрольные");
    dc.TextOut(centreX - lowerWidth / 2, top + lineGap, "вопросы");
    dc.SelectFont(font);
}

void CVarnokView::DrawTables(shell::Canvas& dc)
{
    for (const varnok::PlacedText& reading : varnok::TableTexts(Pictured()))
        dc.TextOut(reading.at.x, reading.at.y, reading.text);
}

void CVarnokView::DrawHints(shell::Canvas& dc)
{
    shell::DrawHintLines(dc, ShownHintLines());
}

void CVarnokView::DrawPictures(shell::Canvas& dc)
{
    for (const varnok::PicturePlace& place : varnok::PicturePlaces(Pictured())) {
        const shell::Canvas& bitmap = m_bitmaps.at(place.id);
        const shell::Size size = bitmap.GetSize();
        // Only the pictures in the part being painted are copied.
        if (dc.MayShow({place.x, place.y, place.x + size.width, place.y + size.height}))
            dc.StretchBlt(place.x, place.y, size.width, size.height, bitmap, 0, 0, size.width, size.height);
    }
}
