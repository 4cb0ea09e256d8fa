// The flywheel lab's picture: the hint panel, the apparatus with its wheel, pulley, thread
// and load, and the calculator's caption, over the table and calculator pictures.

#include "mirtel_dlg.h"

#include "hints.h"
#include "mirtel/resources/mirtel_resources.h"
#include "shell/core/format.h"
#include "shell/hint_lines.h"
#include "shell/lab_text.h"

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
    return shell::ShownHintText(mirtel::HintLines(m_nStage));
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
    DrawMovingShapes(dc);
}

std::vector<shell::Shape> CMirtelDlg::MovingShapes() const
{
    const mirtel::FlywheelModel& model = m_model;
    std::vector<shell::Shape> shapes{
        shell::RectangleShape{mirtel::kHintPanel, shell::stock::kBlackPen, kHintBrush},
        shell::RectangleShape{{10, 10, 200, 570}, shell::stock::kBlackPen, shell::stock::kWhiteBrush}};
    for (const shell::Point end : mirtel::FlywheelModel::SpokeEnds(model.m_aAngle))
        shapes.push_back(shell::LineShape{mirtel::FlywheelModel::kAxle, end, kApparatusPen});
    shapes.push_back(shell::EllipseShape{model.m_rcWheel, kApparatusPen, shell::stock::kHollowBrush});
    shapes.push_back(shell::RectangleShape{model.m_rcLoad, kApparatusPen, shell::stock::kHollowBrush});

    // The pulley covers the spokes' inner ends; a dot marks its axle.
    const shell::Rect& pulley = model.m_rcPulley;
    shapes.push_back(shell::EllipseShape{pulley, kApparatusPen, kPulleyBrush});
    const int cx = (pulley.left + pulley.right) / 2;
    const int cy = (pulley.top + pulley.bottom) / 2;
    shapes.push_back(shell::EllipseShape{{cx - 1, cy - 1, cx + 1, cy + 1}, kApparatusPen, kPulleyBrush});

    // A hidden thread keeps its place in the list, drawn with no pen.
    shapes.push_back(shell::LineShape{{model.m_nThreadX, mirtel::FlywheelModel::kThreadTop},
                                      {model.m_nThreadX, model.m_nThreadEnd},
                                      model.m_bThreadHidden ? shell::stock::kNullPen : kApparatusPen});

    shell::AddHintLines(shapes, shell::HintColumn({440, 40}, 20, mirtel::HintLines(m_nStage)),
                        {.background = kHintBackground});
    shapes.push_back(shell::TextShape{{460, 190}, QT_TRANSLATE_NOOP("Lab", "Калькулятор"),
                                      {.background = kDialogGray}});
    return shapes;
}
