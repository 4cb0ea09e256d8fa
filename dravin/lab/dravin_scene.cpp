// The pendulum lab's picture: disc, spokes and load, the hint panel, the stopwatches, the
// program's columns of the results table and the calculator.

#include "dravin_dlg.h"

#include "dravin/resources/dravin_resources.h"
#include "hints.h"
#include "shell/core/format.h"
#include "shell/hint_lines.h"
#include "shell/lab_text.h"

namespace {

using shell::Rgb;

constexpr shell::Color kHintBackground = shell::GetSysColor(shell::SystemColor::InfoBackground);
constexpr shell::Color kDialogGray = Rgb(192, 192, 192);
constexpr shell::Color kBlack = Rgb(0, 0, 0);
constexpr shell::Color kWhite = Rgb(255, 255, 255);
constexpr shell::Color kIdleText = Rgb(128, 128, 128);

const shell::Brush kHintBrush = shell::SolidBrush(kHintBackground);
const shell::Brush kDarkGrayBrush = shell::SolidBrush(Rgb(150, 150, 150));
const shell::Brush kLightGrayBrush = shell::SolidBrush(Rgb(200, 200, 200));
constexpr shell::Pen kThickPen{shell::PenStyle::Solid, 4, kBlack};

constexpr shell::Point kTableAt{0, 375};
// Where the program's columns of the results table are drawn: m, L, r, t10, t20, n1, n2;
// the first row's texts, and the rows' pitch.
constexpr std::array<int, 7> kColumnX{88, 143, 185, 240, 310, 380, 435};
constexpr int kFirstRowY = 435;
constexpr int kRowPitch = 20;
// Where the picture rules those columns, from its left: the rule after the last, n2; and
// from its top, the rule under the headings. Each column begins at the rule a few pixels
// before its texts.
constexpr int kProgramColumnsRight = 467;
constexpr int kHeadingRule = 50;
constexpr int kTextInset = 8;

}  // namespace

void CDravinDlg::OnPaint(shell::Canvas& surface)
{
    DrawFrame(surface);
}

std::string CDravinDlg::HintText() const
{
    return shell::ShownHintText(dravin::HintLines(m_nStage));
}

std::vector<std::string> CDravinDlg::ShownRow(int row) const
{
    const dravin::PendulumModel& p = m_pendulum;
    if (p.m_bRunning || row > p.m_nRuns)
        return std::vector<std::string>(kColumnX.size());
    return {shell::Printf("%.2f", p.m_aMass[row]), shell::Printf("%.2f", p.m_aDistance[row]),
            shell::Printf("%.2f", p.m_aRadius[row]), shell::Printf("%.2f", p.m_aT1[row]),
            shell::Printf("%.2f", p.m_aT2[row]), "10", "20"};
}

std::array<std::string, 2> CDravinDlg::StopwatchLines() const
{
    const dravin::PendulumModel& p = m_pendulum;
    // At rest the stopwatches show nought, in grey.
    if (!p.m_bRunning)
        return {shell::LabText(QT_TRANSLATE_NOOP("Lab", "0 мин. 0 сек.")),
                shell::LabText(QT_TRANSLATE_NOOP("Lab", "0 мин. 0 сек."))};
    const std::string format = shell::LabText(QT_TRANSLATE_NOOP("Lab", "%d мин. %d сек."));
    return {shell::Printf(format.c_str(), p.m_nMin1, p.m_nSec1), shell::Printf(format.c_str(), p.m_nMin2, p.m_nSec2)};
}

std::vector<shell::DrawnTable> CDravinDlg::DrawnTables() const
{
    shell::DrawnTable results{.name = QT_TRANSLATE_NOOP("Lab", "Таблица результатов"),
                              .area = shell::RectAt(kTableAt, m_table.GetSize()),
                              .columns = {QT_TRANSLATE_NOOP("Lab", "m, кг"), QT_TRANSLATE_NOOP("Lab", "L, м"),
                                          QT_TRANSLATE_NOOP("Lab", "r, м"), QT_TRANSLATE_NOOP("Lab", "t10, сек"),
                                          QT_TRANSLATE_NOOP("Lab", "t20, сек"), "n1", "n2"},
                              .rowHeading = QT_TRANSLATE_NOOP("Lab", "№ опыта")};
    results.columnEdges.push_back(results.area.left);
    for (const int x : kColumnX)
        results.columnEdges.push_back(x - kTextInset);
    results.columnEdges.push_back(kTableAt.x + kProgramColumnsRight);
    results.rowEdges = {results.area.top, kTableAt.y + kHeadingRule};
    for (int row = 1; row <= dravin::PendulumModel::kMaxRuns; ++row) {
        results.rows.push_back(std::to_string(row));
        results.cells.push_back(ShownRow(row));
        // A row ends just above the next row's texts; the last at the table's bottom.
        const bool last = row == dravin::PendulumModel::kMaxRuns;
        results.rowEdges.push_back(last ? results.area.bottom : kFirstRowY + kRowPitch * row - 2);
    }
    const auto watches = StopwatchLines();
    shell::DrawnTable stopwatches{.name = QT_TRANSLATE_NOOP("Lab", "Секундомеры"),
                                  .area = kStopwatchArea,
                                  .columns = {QT_TRANSLATE_NOOP("Lab", "Время")},
                                  .rows = {QT_TRANSLATE_NOOP("Lab", "10 колебаний"),
                                           QT_TRANSLATE_NOOP("Lab", "20 колебаний")},
                                  .cells = {{watches[0]}, {watches[1]}},
                                  .recordedRows = 0};
    return {std::move(results), std::move(stopwatches)};
}

void CDravinDlg::DrawFrame(shell::Canvas& surface)
{
    const shell::Size client = surface.GetSize();
    const shell::Canvas& still = StillParts(client, surface.DevicePixelRatio());
    surface.BitBlt(0, 0, client.width, client.height, still, 0, 0);
    DrawScene(surface);
}

const shell::Canvas& CDravinDlg::StillParts(shell::Size client, double ratio)
{
    if (m_stillParts && m_stillParts->GetSize() == client && m_stillParts->DevicePixelRatio() == ratio)
        return *m_stillParts;
    shell::Canvas& dc = m_stillParts.emplace(client, ratio);
    dc.SelectBrush(shell::stock::kLightGrayBrush);
    dc.PatBlt(0, 0, client.width, client.height);
    const shell::Size table = m_table.GetSize();
    dc.BitBlt(kTableAt.x, kTableAt.y, table.width, table.height, m_table, 0, 0);
    const shell::Size calculator = m_calculator.GetSize();
    dc.BitBlt(kCalculatorAt.x, kCalculatorAt.y, calculator.width, calculator.height, m_calculator, 0, 0);

    // Hint panel, outlined with the thin black pen every frame ends with.
    dc.SelectBrush(kHintBrush);
    dc.Rectangle(kHintPanel);

    dc.SelectPen(kThickPen);
    dc.SelectBrush(kLightGrayBrush);
    dc.Ellipse(60, 20, 290, 250);

    dc.SetBkColor(kDialogGray);
    dc.TextOut(536, 170, QT_TRANSLATE_NOOP("Lab", "Калькулятор"));
    return dc;
}

void CDravinDlg::DrawScene(shell::Canvas& dc)
{
    DrawMovingShapes(dc);
}

std::vector<shell::Shape> CDravinDlg::MovingShapes() const
{
    const dravin::PendulumModel& p = m_pendulum;
    std::vector<shell::Shape> shapes{shell::EllipseShape{p.m_rcLoad, kThickPen, kDarkGrayBrush},
                                     shell::EllipseShape{{167, 127, 185, 145}, kThickPen, kLightGrayBrush}};
    // At rest the spokes follow the load; in a swing they lag one step behind it.
    const auto spokes = InMotion() ? m_aSpokeEnds : dravin::PendulumModel::SpokeEnds(p.m_fAngle);
    for (const shell::Point end : spokes)
        shapes.push_back(shell::LineShape{dravin::PendulumModel::kAxle, end, shell::stock::kBlackPen});
    // The load again, thin-outlined, over the spokes.
    shapes.push_back(shell::EllipseShape{p.m_rcLoad, shell::stock::kBlackPen, kDarkGrayBrush});

    const shell::TextLook cell{.color = kBlack, .background = kWhite};
    for (int row = 1; row <= dravin::PendulumModel::kMaxRuns; ++row) {
        const std::vector<std::string> cells = ShownRow(row);
        for (std::size_t column = 0; column < cells.size(); ++column)
            shapes.push_back(shell::TextShape{{kColumnX[column], kFirstRowY + kRowPitch * (row - 1)}, cells[column], cell});
    }

    const shell::TextLook watch{.color = p.m_bRunning ? kBlack : kIdleText, .background = kDialogGray};
    const auto watches = StopwatchLines();
    shapes.push_back(shell::TextShape{{300, 275},
                                      shell::LabText(QT_TRANSLATE_NOOP("Lab", "Время 10 колебаний ")) + watches[0],
                                      watch});
    shapes.push_back(shell::TextShape{{300, 320},
                                      shell::LabText(QT_TRANSLATE_NOOP("Lab", "Время 20 колебаний ")) + watches[1],
                                      watch});

    shell::AddHintLines(shapes, shell::HintColumn({400, 30}, 20, dravin::HintLines(m_nStage)),
                        {.color = kBlack, .background = kHintBackground});
    return shapes;
}
