// The Cp/Cv lab's picture: the cyan work area with the apparatus and the two data tables,
// the blue-violet panel with the five buttons and the pointing hand, and the hint panel.

#include "hints.h"
#include "varnok/resources/varnok_resources.h"
#include "varnok_view.h"

#include "shell/format.h"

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

// y of the final table's rows 1..5 (index 0 unused); the fifth is 30 px below the fourth.
constexpr std::array<int, 6> kRowY{0, 360, 395, 430, 465, 495};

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

// Metres of water column as the tables show them: whole millimetres.
std::string Millimetres(float metres)
{
    return shell::Printf("%.0f", metres * 1000);
}

// Where each picture goes, in the order they are copied: what comes later covers what
// came earlier (the bottle covers the lower part of the valve button, the barrel the rod
// of the handle, the water columns the manometer's arms).
struct Placement {
    int id;
    int x, y;
};
std::array<Placement, 13> Placements(const Apparatus& a)
{
    return {{
        {varnok::IDB_VALVE, 140, a.m_nValveY},
        {varnok::IDB_BOTTLE, 90, 40},
        {varnok::IDB_MANOMETER, 21, 32},
        {varnok::IDB_HOSE, 261, 208},
        {varnok::IDB_PUMP_HANDLE, 338, a.m_nPistonY},
        {varnok::IDB_PUMP_BARREL, 337, 175},
        {varnok::IDB_CLAMP, 295, a.m_nClampY},
        {varnok::IDB_LEFT_COLUMN, 23, static_cast<int>(a.m_fLeftLevel)},
        {varnok::IDB_RIGHT_COLUMN, 66, static_cast<int>(a.m_fRightLevel)},
        {varnok::IDB_LABEL_H, 400, 145},
        {varnok::IDB_LABEL_H1, 400, 205},
        {varnok::IDB_TABLE_HEADING, 102, 302},
        {varnok::IDB_HAND, 642, a.m_nHandY},
    }};
}

}  // namespace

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
    const Apparatus& a = Pictured();
    dc.TextOut(520, 160, Millimetres(a.m_fH));
    dc.TextOut(520, 215, Millimetres(a.m_fH1));
    for (int n = 1; n <= a.m_nDone; ++n) {
        dc.TextOut(125, kRowY[n], shell::Printf("%d", a.m_aNumber[n]));
        dc.TextOut(185, kRowY[n], Millimetres(a.m_aH[n]));
        dc.TextOut(275, kRowY[n], Millimetres(a.m_aH1[n]));
    }
}

std::string CVarnokView::HintText() const
{
    return m_shownHint;
}

void CVarnokView::DrawHints(shell::Canvas& dc)
{
    std::vector<std::string_view> shown;
    const auto draw = [&dc, &shown](std::span<const varnok::HintLine> lines) {
        for (const varnok::HintLine& line : lines) {
            dc.TextOut(line.x, line.y, line.text);
            shown.push_back(line.text);
        }
    };
    // An explanation shows in one paint and stays on the screen until the next.
    for (Button button : {Button::Questions, Button::Start, Button::Continue, Button::Restart, Button::Exit})
        if (bool& tip = TipFlag(button)) {
            draw(varnok::Explanation(button));
            tip = false;
        }
    const Apparatus& a = Pictured();
    draw(varnok::StageHint(a));
    m_shownHint = shell::JoinHintLines(shown);
    if (varnok::PumpIdle(a) && !m_bPumpTipRepainted) {
        m_bPumpTipRepainted = true;
        InvalidateRect();
    }
}

void CVarnokView::DrawPictures(shell::Canvas& dc)
{
    for (const Placement& place : Placements(Pictured())) {
        const shell::Canvas& bitmap = m_bitmaps.at(place.id);
        const shell::Size size = bitmap.GetSize();
        dc.StretchBlt(place.x, place.y, size.width, size.height, bitmap, 0, 0, size.width, size.height);
    }
}
