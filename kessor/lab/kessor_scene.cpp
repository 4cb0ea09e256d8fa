// The momentum lab's picture: the stand, the balls and the electromagnet on the left; on
// the grey panel at the right the hints, the drawn buttons and mass sliders, the calculator
// and the results table.

#include "kessor_view.h"

#include "hints.h"
#include "kessor/resources/kessor_resources.h"
#include "scene_parts.h"
#include "shell/core/format.h"
#include "shell/lab_text.h"

#include <span>
#include <tuple>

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
constexpr shell::Pen kBlackPen = shell::stock::kBlackPen;
constexpr shell::Pen kWhitePen = shell::stock::kWhitePen;
constexpr shell::Pen kNullPen = shell::stock::kNullPen;

const shell::Brush kWhiteBrush = shell::SolidBrush(kWhite);
const shell::Brush kPanelBrush = shell::SolidBrush(Rgb(197, 197, 197));
const shell::Brush kYellowBrush = shell::SolidBrush(Rgb(254, 244, 200));
const shell::Brush kGrayBrush = shell::SolidBrush(Rgb(128, 128, 128));
constexpr shell::Brush kHollowBrush = shell::stock::kHollowBrush;

const shell::Font kTitleFont{30, 12, 700, "Arial Cyr"};

// Every text of the picture is drawn over what lies under it.
shell::TextLook Look(shell::Color color, const shell::Font& font = {})
{
    return {.font = font, .color = color, .mode = shell::BkMode::Transparent};
}

// The most lines a hint has.
constexpr std::size_t kHintPlaces = 6;

// Adds the shape, or an empty place for it while it is not shown.
void AddShown(std::vector<shell::Shape>& shapes, bool shown, shell::Shape shape)
{
    shapes.push_back(shown ? std::move(shape) : shell::Shape{shell::NoShape{}});
}

}  // namespace

void CKessorView::OnPaint(shell::Canvas& surface)
{
    DrawFrame(surface);
}

void CKessorView::DrawFrame(shell::Canvas& surface)
{
    surface.PatBlt(0, 0, kLayout.width, kLayout.height, shell::PatternOp::Whiteness);
    OnDraw(surface);
}

void CKessorView::OnDraw(shell::Canvas& dc)
{
    DrawMovingShapes(dc);
}

shell::Shape CKessorView::PictureAt(int id, shell::Point at) const
{
    return shell::PictureShape{&m_bitmaps.at(id), at};
}

std::vector<shell::Shape> CKessorView::MovingShapes() const
{
    const CollisionModel& a = m_apparatus;
    std::vector<shell::Shape> shapes{
        PictureAt(kStandBitmap, {0, 15}),
        // Below the stand, the right-hand panel and the shaded edge between them.
        shell::RectangleShape{{0, 520, 308, 600}, kNullPen, kWhiteBrush},
        shell::RectangleShape{{307, 0, 800, 620}, kNullPen, kPanelBrush},
        shell::LineShape{{311, 0}, {311, 600}, kBlackPen},
        shell::LineShape{{309, 0}, {309, 600}, kGrayPen},
        shell::LineShape{{304, 0}, {304, 600}, kSilverPen},
        // Hint panel and table panel.
        shell::RectangleShape{{320, 20, 780, 120}, kDarkPen, kYellowBrush},
        shell::RectangleShape{{320, 295, 780, 520}, kDarkPen, kWhiteBrush}};

    // The calculator button stands out while the pointer is over it.
    AddShown(shapes, m_bCalcHover, shell::RectangleShape{{726, 261, 767, 292}, kNullPen, kGrayBrush});
    AddShown(shapes, m_bCalcHover, shell::RectangleShape{{726, 261, 765, 290}, kNullPen, kWhiteBrush});
    AddShown(shapes, m_bCalcHover, shell::RectangleShape{{727, 262, 765, 290}, kNullPen, kPanelBrush});

    // The control panel's etched frame, parted between the buttons and the masses.
    shapes.insert(shapes.end(), {shell::RectangleShape{{320, 140, 780, 255}, kGrayPen, kHollowBrush},
                                 shell::LineShape{{530, 141}, {530, 254}, kGrayPen},
                                 shell::RectangleShape{{321, 141, 781, 256}, kWhitePen, kHollowBrush},
                                 shell::LineShape{{531, 141}, {531, 254}, kWhitePen}});

    // The masses panel: caption over the frame, grey while the masses cannot be changed.
    const shell::TextLook masses = Look(m_bLocked ? kShadow : kBlack);
    shapes.insert(shapes.end(), {shell::RectangleShape{{550, 135, 720, 145}, kNullPen, kPanelBrush},
                                 shell::TextShape{{558, 131}, QT_TRANSLATE_NOOP("Lab", "Характеристики шаров"),
                                                  Look(kWhite)},
                                 shell::TextShape{{557, 130}, QT_TRANSLATE_NOOP("Lab", "Характеристики шаров"), masses},
                                 shell::TextShape{{550, 175}, QT_TRANSLATE_NOOP("Lab", "Правый шар , m1 ="), masses},
                                 shell::TextShape{{550, 230}, QT_TRANSLATE_NOOP("Lab", "Левый   шар , m2 ="), masses},
                                 shell::TextShape{{680, 175},
                                                  shell::Printf(shell::LabText(QT_TRANSLATE_NOOP("Lab", "%d гр.")).c_str(), a.m_nMass1), masses},
                                 shell::TextShape{{680, 230},
                                                  shell::Printf(shell::LabText(QT_TRANSLATE_NOOP("Lab", "%d гр.")).c_str(), a.m_nMass2), masses}});

    // The balls on their threads.
    const shell::Point ball1 = CollisionModel::BallCentre(a.m_ptPivot1, a.m_fAngle1);
    const shell::Point ball2 = CollisionModel::BallCentre(a.m_ptPivot2, a.m_fAngle2);
    for (const auto& [pivot, centre, radius, fill] :
         {std::tuple{a.m_ptPivot1, ball1, a.m_nRadius1, m_rgbBall1}, std::tuple{a.m_ptPivot2, ball2, a.m_nRadius2, m_rgbBall2}}) {
        shapes.push_back(shell::LineShape{pivot, centre, kDarkPen});
        shapes.push_back(shell::EllipseShape{
            {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius}, kDarkPen, shell::SolidBrush(fill)});
    }

    const std::optional<Hint> hint = ShownHint();
    shell::AddHintLines(shapes, hint ? HintLines(*hint) : std::span<const HintLine>{}, Look(kBlack), kHintPlaces);
    AddTables(shapes);

    // The electromagnet on its rod; grey, with φ1 in a small box, while it is dragged.
    const shell::Point magnet = a.MagnetCorner();
    AddShown(shapes, m_bDragMagnet, shell::RectangleShape{{253, 380, 298, 400}, kBlackPen, kYellowBrush});
    AddShown(shapes, m_bDragMagnet, shell::TextShape{{252, 380}, shell::Printf(" %.1f ", a.m_fPhi1), Look(kBlack)});
    const shell::Pen rod = m_bDragMagnet ? kGrayPen : kDarkPen;
    shapes.push_back(shell::LineShape{a.m_ptPivot1, {magnet.x - 2, magnet.y - 2}, rod});
    shapes.push_back(shell::RectangleShape{MagnetRect(), rod, shell::SolidBrush(m_bDragMagnet ? kShadow : kDark)});

    // The red marks that continue the threads after a run.
    AddShown(shapes, a.m_bMarks, shell::LineShape{ball2, MarkEnd(ball2, a.m_fAngle2), kRedPen});
    AddShown(shapes, a.m_bMarks, shell::LineShape{ball1, MarkEnd(ball1, a.m_fAngle1), kRedPen});

    // The pictures go over all that lies beneath them.
    shapes.insert(shapes.end(), {PictureAt(kButtonPanelBitmap, {330, 145}), PictureAt(kCalculatorBitmap, {730, 265}),
                                 PictureAt(kSliderTrackBitmap, {540, 150}), PictureAt(kSliderTrackBitmap, {540, 205}),
                                 PictureAt(kSliderThumbBitmap, {m_nThumb1X, 148}),
                                 PictureAt(kSliderThumbBitmap, {m_nThumb2X, 203})});
    AddShown(shapes, m_bStageStart, PictureAt(kStartActiveBitmap, {329, 149}));
    AddShown(shapes, m_bStageSetup, PictureAt(kPrepareActiveBitmap, {426, 149}));
    AddShown(shapes, m_bStageSetup, PictureAt(kPhi1SymbolBitmap, m_bStageSetup ? Phi1SymbolPlace() : shell::Point{}));
    AddShown(shapes, m_bStageChoose, PictureAt(kChooseActiveBitmap, {328, 183}));
    if (m_bTableElastic)
        shapes.insert(shapes.end(), {PictureAt(kPhi1HeadingBitmap, {360, 300}), PictureAt(kPhi1AfterHeadingBitmap, {450, 300}),
                                     PictureAt(kPhi2AfterHeadingBitmap, {555, 300}), PictureAt(kMass1HeadingBitmap, {650, 305}),
                                     PictureAt(kMass2HeadingBitmap, {720, 305})});
    if (m_bTableInelastic)
        shapes.insert(shapes.end(), {PictureAt(kPhi1HeadingBitmap, {380, 305}), PictureAt(kPhiHeadingBitmap, {487, 305}),
                                     PictureAt(kMass1HeadingBitmap, {610, 305}), PictureAt(kMass2HeadingBitmap, {700, 305})});
    return shapes;
}

void CKessorView::AddTables(std::vector<shell::Shape>& shapes) const
{
    if (!m_bTableElastic && !m_bTableInelastic)
        return;
    const CollisionModel& a = m_apparatus;
    const bool elastic = m_bTableElastic;

    // The title, raised: light, shadow, then the letters.
    const char* title = elastic ? QT_TRANSLATE_NOOP("Lab", "Абсолютно упругий удар") : QT_TRANSLATE_NOOP("Lab", "Абсолютно неупругий удар");
    shapes.insert(shapes.end(), {shell::TextShape{{369, 259}, title, Look(Rgb(225, 225, 225), kTitleFont)},
                                 shell::TextShape{{373, 263}, title, Look(Rgb(128, 128, 128), kTitleFont)},
                                 shell::TextShape{{371, 261}, title, Look(kBlack, kTitleFont)},
                                 shell::LineShape{{320, RowEdges()[1]}, {780, RowEdges()[1]}, kDarkPen}});
    // The rules between the columns, the row headers' first.
    const std::vector<int> columns = ColumnEdges(elastic);
    const int top = RowEdges().front();
    for (std::size_t rule = 1; rule + 1 < columns.size(); ++rule)
        shapes.push_back(shell::LineShape{{columns[rule], top}, {columns[rule], 520}, kDarkPen});
    shapes.push_back(shell::TextShape{{330, elastic ? 305 : 300}, "№", Look(kBlack)});

    // Every row keeps its places, shown or not yet.
    for (int row = 0; row < CollisionModel::kRuns; ++row)
        for (PlacedText& cell : RowCells(a, elastic, row))
            AddShown(shapes, row <= a.m_nRun, shell::TextShape{cell.at, std::move(cell.text), Look(kBlack)});
}

shell::Point CKessorView::Phi1SymbolPlace() const
{
    // The symbol goes in the middle of its gap of blanks, wherever the font of the hints puts
    // it, at the height that suits the line.
    const SymbolGap gap = *Phi1Gap(m_bPrepareHint ? Hint::Prepare : Hint::Setup);
    const HintLine& line = *gap.line;
    const int height = m_bPrepareHint ? 45 : 28;
    const int left = m_measure.GetTextExtent(gap.shown.substr(0, gap.start)).width;
    const int right = m_measure.GetTextExtent(gap.shown.substr(0, gap.start + gap.length)).width;
    const int width = m_bitmaps.at(kPhi1SymbolBitmap).GetSize().width;
    return {line.at.x + left + (right - left - width) / 2, height};
}

std::string CKessorView::HintText() const
{
    const std::optional<Hint> hint = ShownHint();
    return hint ? kessor::HintText(*hint) : "";
}
