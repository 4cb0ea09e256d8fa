// The flywheel lab's picture: the hint panel, the apparatus with its wheel, pulley, thread
// and load, and the calculator's caption, over the table and calculator pictures.

#include "mirtel_dlg.h"

#include "hints.h"
#include "mirtel/resources/mirtel_resources.h"
#include "shell/core/format.h"
#include "shell/hint_lines.h"

namespace {

using shell::Rgb;

constexpr shell::Color kHintBackground = shell::GetSysColor(shell::SystemColor::InfoBackground);
constexpr shell::Color kDialogGray = Rgb(192, 192, 192);

const shell::Brush kHintBrush = shell::SolidBrush(kHintBackground);
const shell::Brush kPulleyBrush = shell::SolidBrush(Rgb(127, 100, 167));
constexpr shell::Pen kApparatusPen{shell::PenStyle::Solid, 2, Rgb(0, 0, 0)};

}  // namespace

void CMirtelDlg::OnPaint(shell::Canvas& surface)
{
    DrawFrame(surface);
}

std::string CMirtelDlg::HintText() const
{
    return shell::JoinHintLines(mirtel::HintLines(m_nStage));
}

void CMirtelDlg::DrawFrame(shell::Canvas& surface)
{
    const shell::Size client = surface.GetSize();
    surface.SelectBrush(shell::stock::kLightGrayBrush);
    surface.PatBlt(0, 0, client.width, client.height);
    const shell::Size calculator = m_calculator.GetSize();
    surface.BitBlt(mirtel::kCalculatorAt.x, mirtel::kCalculatorAt.y, calculator.width, calculator.height, m_calculator, 0, 0);
    const shell::Size table = m_table.GetSize();
    surface.BitBlt(mirtel::kTableAt.x, mirtel::kTableAt.y, table.width, table.height, m_table, 0, 0);
    DrawScene(surface);
}

void CMirtelDlg::DrawScene(shell::Canvas& dc)
{
    const mirtel::FlywheelModel& model = m_model;

    dc.SelectBrush(kHintBrush);
    dc.SelectPen(shell::stock::kBlackPen);
    dc.Rectangle(mirtel::kHintPanel);

    dc.SelectBrush(shell::stock::kWhiteBrush);
    dc.Rectangle(10, 10, 200, 570);

    dc.SelectBrush(shell::stock::kHollowBrush);
    dc.SelectPen(kApparatusPen);
    const shell::Point axle = mirtel::FlywheelModel::kAxle;
    for (const shell::Point end : mirtel::FlywheelModel::SpokeEnds(model.m_aAngle)) {
        dc.MoveTo(axle.x, axle.y);
        dc.LineTo(end.x, end.y);
    }
    dc.Ellipse(model.m_rcWheel);
    dc.Rectangle(model.m_rcLoad);

    // The pulley covers the spokes' inner ends; a dot marks its axle.
    dc.SelectBrush(kPulleyBrush);
    const shell::Rect& pulley = model.m_rcPulley;
    dc.Ellipse(pulley);
    const int cx = (pulley.left + pulley.right) / 2;
    const int cy = (pulley.top + pulley.bottom) / 2;
    dc.Ellipse(cx - 1, cy - 1, cx + 1, cy + 1);

    if (!model.m_bThreadHidden) {
        dc.MoveTo(model.m_nThreadX, mirtel::FlywheelModel::kThreadTop);
        dc.LineTo(model.m_nThreadX, model.m_nThreadEnd);
    }

    dc.SelectBrush(shell::stock::kHollowBrush);
    dc.SelectPen(shell::stock::kNullPen);
    dc.SetBkColor(kHintBackground);
    shell::DrawHintLines(dc, shell::HintColumn({440, 40}, 20, mirtel::HintLines(m_nStage)));

    dc.SetBkColor(kDialogGray);
    dc.TextOut(460, 190, "Калькулятор");
}
