// The momentum lab's picture: the stand, the balls and the electromagnet on the left; on
// the grey panel at the right the hints, the drawn buttons and mass sliders, the calculator
// and the results table.

#include "kessor_view.h"

#include "hints.h"
#include "kessor/resources/kessor_resources.h"
#include "scene_parts.h"
#include "shell/core/format.h"

#include <span>

using namespace kessor;

namespace {

using shell::Rgb;

constexpr shell::Color kBlack = Rgb(0, 0, 0);
constexpr shell::Color kWhite = Rgb(255, 255, 255);
constexpr shell::Color kShadow = Rgb(116, 116, 116);
constexpr shell::Color kDark = Rgb(1, 1, 1);

constexpr shell::Pen kRedPen{shell::PenStyle::Solid, 2, Rgb(255, 0, 0)};
constexpr shell::Pen kGrayPen{shell::PenStyle::Solid, 1, kShadow};
constexpr shell::Pen kDarkPen{shell::PenStyle::Solid, 2, kDark};
constexpr shell::Pen kSilverPen{shell::PenStyle::Solid, 1, Rgb(192, 192, 192)};
constexpr shell::Pen kNullPen = shell::stock::kNullPen;

const shell::Brush kWhiteBrush = shell::SolidBrush(kWhite);
const shell::Brush kPanelBrush = shell::SolidBrush(Rgb(197, 197, 197));
const shell::Brush kYellowBrush = shell::SolidBrush(Rgb(254, 244, 200));
const shell::Brush kGrayBrush = shell::SolidBrush(Rgb(128, 128, 128));
constexpr shell::Brush kHollowBrush = shell::stock::kHollowBrush;

const shell::Font kTitleFont{30, 12, 700, "Arial Cyr"};
const shell::Font kSystemFont{};

void Line(shell::Canvas& dc, int x1, int y1, int x2, int y2)
{
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

void Ball(shell::Canvas& dc, shell::Point pivot, shell::Point centre, int radius, shell::Color fill)
{
    Line(dc, pivot.x, pivot.y, centre.x, centre.y);
    dc.SelectBrush(shell::SolidBrush(fill));
    dc.Ellipse(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
}

void Mark(shell::Canvas& dc, shell::Point ball, float angle)
{
    const shell::Point end = MarkEnd(ball, angle);
    Line(dc, ball.x, ball.y, end.x, end.y);
}

}  // namespace

void CKessorView::OnPaint(shell::Canvas& surface)
{
    DrawFrame(surface);
}

void CKessorView::DrawFrame(shell::Canvas& surface)
{
    // Only the pictures that meet the part being painted are copied.
    const auto blit = [&](Placed picture) {
        const shell::Canvas& bitmap = m_bitmaps.at(picture.id);
        if (surface.MayShow(Area(picture)))
            surface.BitBlt(picture.at.x, picture.at.y, bitmap.GetSize().width, bitmap.GetSize().height, bitmap, 0, 0);
    };
    surface.PatBlt(0, 0, kLayout.width, kLayout.height, shell::PatternOp::Whiteness);
    blit({kStandBitmap, {0, 15}});
    OnDraw(surface);

    // The pictures go over what OnDraw drew beneath them.
    blit({kButtonPanelBitmap, {330, 145}});
    blit({kCalculatorBitmap, {730, 265}});
    blit({kSliderTrackBitmap, {540, 150}});
    blit({kSliderTrackBitmap, {540, 205}});
    blit({kSliderThumbBitmap, {m_nThumb1X, 148}});
    blit({kSliderThumbBitmap, {m_nThumb2X, 203}});
    for (const Placed& picture : StagePictures())
        blit(picture);
    if (m_bTableElastic)
        for (Placed heading : {Placed{kPhi1HeadingBitmap, {360, 300}}, Placed{kPhi1AfterHeadingBitmap, {450, 300}},
                               Placed{kPhi2AfterHeadingBitmap, {555, 300}}, Placed{kMass1HeadingBitmap, {650, 305}},
                               Placed{kMass2HeadingBitmap, {720, 305}}})
            blit(heading);
    if (m_bTableInelastic)
        for (Placed heading : {Placed{kPhi1HeadingBitmap, {380, 305}}, Placed{kPhiHeadingBitmap, {487, 305}},
                               Placed{kMass1HeadingBitmap, {610, 305}}, Placed{kMass2HeadingBitmap, {700, 305}}})
            blit(heading);
}

std::vector<CKessorView::Placed> CKessorView::StagePictures() const
{
    std::vector<Placed> pictures;
    if (m_bStageStart)
        pictures.push_back({kStartActiveBitmap, {329, 149}});
    if (m_bStageSetup) {
        pictures.push_back({kPrepareActiveBitmap, {426, 149}});
        pictures.push_back({kPhi1SymbolBitmap, Phi1SymbolPlace()});
    }
    if (m_bStageChoose)
        pictures.push_back({kChooseActiveBitmap, {328, 183}});
    return pictures;
}

shell::Rect CKessorView::Area(const Placed& picture) const
{
    const shell::Size size = m_bitmaps.at(picture.id).GetSize();
    return {picture.at.x, picture.at.y, picture.at.x + size.width, picture.at.y + size.height};
}

void CKessorView::RecordStage(const std::vector<Placed>& picturesBefore, std::optional<Hint> hintBefore,
                              shell::StepChanges& changes) const
{
    for (const std::vector<Placed>& pictures : {picturesBefore, StagePictures()})
        for (const Placed& picture : pictures)
            changes.Changed(Area(picture));
    const std::optional<Hint> hint = ShownHint();
    shell::RecordHintLines(hintBefore ? HintLines(*hintBefore) : std::span<const HintLine>{},
                           hint ? HintLines(*hint) : std::span<const HintLine>{}, m_measure, changes);
}

void CKessorView::OnDraw(shell::Canvas& dc)
{
    const CollisionModel& a = m_apparatus;

    // Below the stand, the right-hand panel and the shaded edge between them.
    dc.SelectPen(kNullPen);
    dc.SelectBrush(kWhiteBrush);
    dc.Rectangle(0, 520, 308, 600);
    dc.SelectBrush(kPanelBrush);
    dc.Rectangle(307, 0, 800, 620);
    dc.SelectPen(shell::stock::kBlackPen);
    Line(dc, 311, 0, 311, 600);
    dc.SelectPen(kGrayPen);
    Line(dc, 309, 0, 309, 600);
    dc.SelectPen(kSilverPen);
    Line(dc, 304, 0, 304, 600);

    // Hint panel and table panel.
    dc.SelectPen(kDarkPen);
    dc.SelectBrush(kYellowBrush);
    dc.Rectangle(320, 20, 780, 120);
    dc.SelectBrush(kWhiteBrush);
    dc.Rectangle(320, 295, 780, 520);

    // The calculator button stands out while the pointer is over it.
    dc.SelectPen(kNullPen);
    if (m_bCalcHover) {
        dc.SelectBrush(kGrayBrush);
        dc.Rectangle(726, 261, 767, 292);
        dc.SelectBrush(kWhiteBrush);
        dc.Rectangle(726, 261, 765, 290);
        dc.SelectBrush(kPanelBrush);
        dc.Rectangle(727, 262, 765, 290);
    }

    // The control panel's etched frame, parted between the buttons and the masses.
    dc.SetBkMode(shell::BkMode::Transparent);
    dc.SelectBrush(kHollowBrush);
    dc.SelectPen(kGrayPen);
    dc.Rectangle(320, 140, 780, 255);
    Line(dc, 530, 141, 530, 254);
    dc.SelectPen(shell::stock::kWhitePen);
    dc.Rectangle(321, 141, 781, 256);
    Line(dc, 531, 141, 531, 254);

    // The masses panel: caption over the frame, grey while the masses cannot be changed.
    dc.SelectPen(kNullPen);
    dc.SelectBrush(kPanelBrush);
    dc.Rectangle(550, 135, 720, 145);
    dc.SetTextColor(kWhite);
    dc.TextOut(558, 131, "Характеристики шаров");
    dc.SetTextColor(m_bLocked ? kShadow : kBlack);
    dc.TextOut(557, 130, "Характеристики шаров");
    dc.TextOut(550, 175, "Правый шар , m1 =");
    dc.TextOut(550, 230, "Левый   шар , m2 =");
    dc.TextOut(680, 175, shell::Printf("%d гр.", a.m_nMass1));
    dc.TextOut(680, 230, shell::Printf("%d гр.", a.m_nMass2));

    dc.SelectBrush(kHollowBrush);
    const shell::Point ball2 = CollisionModel::BallCentre(a.m_ptPivot2, a.m_fAngle2);
    const shell::Point ball1 = CollisionModel::BallCentre(a.m_ptPivot1, a.m_fAngle1);
    dc.SelectPen(kDarkPen);
    Ball(dc, a.m_ptPivot1, ball1, a.m_nRadius1, m_rgbBall1);
    Ball(dc, a.m_ptPivot2, ball2, a.m_nRadius2, m_rgbBall2);
    dc.SelectBrush(kHollowBrush);

    dc.SetTextColor(kBlack);
    DrawHints(dc);
    DrawTables(dc);

    // The electromagnet on its rod; grey, with φ1 in a small box, while it is dragged.
    dc.SelectPen(kNullPen);
    const shell::Point magnet = a.MagnetCorner();
    if (m_bDragMagnet) {
        dc.SelectBrush(kYellowBrush);
        dc.SelectPen(shell::stock::kBlackPen);
        dc.Rectangle(253, 380, 298, 400);
        dc.SetTextColor(kBlack);
        dc.TextOut(252, 380, shell::Printf(" %.1f ", a.m_fPhi1));
        dc.SelectPen(kGrayPen);
    } else {
        dc.SelectPen(kDarkPen);
    }
    Line(dc, a.m_ptPivot1.x, a.m_ptPivot1.y, magnet.x - 2, magnet.y - 2);
    dc.SelectBrush(shell::SolidBrush(m_bDragMagnet ? kShadow : kDark));
    dc.Rectangle(MagnetRect());
    dc.SelectBrush(kHollowBrush);
    dc.SelectPen(kNullPen);

    if (a.m_bMarks) {
        dc.SelectPen(kRedPen);
        Mark(dc, ball2, a.m_fAngle2);
        Mark(dc, ball1, a.m_fAngle1);
        dc.SelectPen(kDarkPen);
        dc.SelectBrush(kHollowBrush);
        dc.SelectPen(kNullPen);
    }
}

shell::Point CKessorView::Phi1SymbolPlace() const
{
    // The symbol goes in the middle of its gap of blanks, wherever the font of the hints puts
    // it, at the height that suits the line.
    const SymbolGap gap = *Phi1Gap(m_bPrepareHint ? Hint::Prepare : Hint::Setup);
    const HintLine& line = *gap.line;
    const int height = m_bPrepareHint ? 45 : 28;
    const int left = m_measure.GetTextExtent(line.text.substr(0, gap.start)).width;
    const int right = m_measure.GetTextExtent(line.text.substr(0, gap.start + gap.length)).width;
    const int width = m_bitmaps.at(kPhi1SymbolBitmap).GetSize().width;
    return {line.at.x + left + (right - left - width) / 2, height};
}

std::string CKessorView::HintText() const
{
    const std::optional<Hint> hint = ShownHint();
    return hint ? kessor::HintText(*hint) : "";
}

void CKessorView::DrawHints(shell::Canvas& dc)
{
    const std::optional<Hint> hint = ShownHint();
    if (hint && dc.MayShow(kHintPanel))
        shell::DrawHintLines(dc, HintLines(*hint));
}

void CKessorView::DrawTables(shell::Canvas& dc)
{
    // A step of the swing repaints a few cells of the current row and nothing else here.
    if ((!m_bTableElastic && !m_bTableInelastic) || !dc.MayShow(kTablePanel))
        return;
    const CollisionModel& a = m_apparatus;
    const bool elastic = m_bTableElastic;

    // The title, raised: light, shadow, then the letters.
    const char* title = elastic ? "Абсолютно упругий удар" : "Абсолютно неупругий удар";
    dc.SelectFont(kTitleFont);
    dc.SetTextColor(Rgb(225, 225, 225));
    dc.TextOut(369, 259, title);
    dc.SetTextColor(Rgb(128, 128, 128));
    dc.TextOut(373, 263, title);
    dc.SetTextColor(kBlack);
    dc.TextOut(371, 261, title);
    dc.SelectFont(kSystemFont);

    dc.SelectPen(kDarkPen);
    Line(dc, 320, 330, 780, 330);
    static constexpr int kElasticColumns[] = {350, 430, 535, 640, 710};
    static constexpr int kInelasticColumns[] = {360, 470, 580, 680};
    for (int x : elastic ? std::span<const int>(kElasticColumns) : std::span<const int>(kInelasticColumns))
        Line(dc, x, 295, x, 520);
    dc.TextOut(330, elastic ? 305 : 300, "№");

    for (int row = 0; row <= a.m_nRun; ++row) {
        if (!dc.MayShow(RowArea(row)))
            continue;
        for (const PlacedText& cell : RowCells(a, elastic, row))
            dc.TextOut(cell.at.x, cell.at.y, cell.text);
    }
}
