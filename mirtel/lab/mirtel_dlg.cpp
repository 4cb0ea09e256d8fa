#include "mirtel_dlg.h"

#include "mirtel/resources/mirtel_resources.h"
#include "shell/calculator_control.h"
#include "shell/core/format.h"
#include "shell/journal.h"
#include "shell/lab_text.h"
#include "shell/picture.h"

#include <algorithm>

using namespace mirtel;

namespace {

constexpr int kCalculatorControl = 1;

// The table's fields the student types into and the journal keeps: J and Jср (n1 and n2
// are not kept).
std::vector<int> TypedTableIds()
{
    std::vector<int> ids(kJIds.begin() + 1, kJIds.end());
    ids.insert(ids.end(), kJsIds.begin() + 1, kJsIds.end());
    return ids;
}

}  // namespace

CMirtelDlg::CMirtelDlg(shell::Services& services)
    : shell::Dialog(MainDialogResource(), services, kStepsPerSecond),
      m_results(*this, StudentDialogResource(), "Mirtel", TypedTableIds()),
      m_table(shell::LoadBitmap(kTableBitmap, DevicePixelRatio())),
      m_calculator(shell::LoadBitmap(kCalculatorBitmap, DevicePixelRatio()))
{
    services.SeedRandom();
    m_model.DrawInertia(services.random);
}

void CMirtelDlg::OnInitDialog()
{
    shell::Dialog::OnInitDialog();
    for (int id : {IDC_START, IDC_PREPARE, IDC_RESTART, IDC_SAVE_RESULTS})
        Enable(id, false);
    GetDlgItem(IDC_PULLEY).SetRange(kSmallestPulley, kLargestPulley);
    GetDlgItem(IDC_PULLEY).SetPos(static_cast<int>(m_model.m_fPulley));
    // Its scale reads 1см to 3см: a position is a millimetre.
    GetDlgItem(IDC_PULLEY).SetSliderReading(0.1, 1, QT_TRANSLATE_NOOP("Lab", "см"));
    SetIcon(kIconId);
}

void CMirtelDlg::DoDataExchange(shell::DataExchange& exchange)
{
    for (int row = 1; row <= 5; ++row)
        exchange.Text(kJIds[row], m_strJ[row]);
    for (int row = 1; row <= 5; ++row)
        exchange.Text(kJsIds[row], m_strJs[row]);
    exchange.Float(IDC_MASS, m_model.m_fMass, FlywheelModel::kLightest, FlywheelModel::kHeaviest);
    for (int row = 1; row <= 5; ++row)
        exchange.Float(kTIds[row], m_model.m_aT[row]);
    for (int row = 1; row <= 5; ++row)
        exchange.Float(kRIds[row], m_model.m_aR[row]);
}

void CMirtelDlg::OnCommand(int id)
{
    switch (id) {
    case IDC_UPDATE:
        return OnUpdate();
    case IDC_PREPARE:
        return OnPrepare();
    case IDC_START:
        return OnStart();
    case IDC_RESTART:
        return OnRestart();
    case IDC_SAVE_RESULTS:
        return OnSaveResults();
    default:
        return shell::Dialog::OnCommand(id);
    }
}

void CMirtelDlg::EnableConstants(bool enable)
{
    Enable(IDC_MASS, enable);
    Enable(IDC_PULLEY, enable);
}

void CMirtelDlg::OnHScroll(int, int position)
{
    // The pulley, the thread and the load follow the slider; the slider repaints itself.
    ShowChangesOf([&] { m_model.SetPulley(static_cast<float>(position)); });
}

void CMirtelDlg::OnUpdate()
{
    // A refused value has been explained to the student; the lab waits for a good one.
    if (!UpdateData(true))
        return;
    EnableConstants(false);
    Enable(IDC_PREPARE, true);
    m_nStage = Stage::ReadyToPrepare;
    InvalidateRect();
}

void CMirtelDlg::OnPrepare()
{
    // The load goes to where the winding starts and the wheel turns back to its first angle;
    // the hint is the next stage's. No field is repainted.
    ShowChangesOf([this] {
        m_model.Prepare();
        m_nStage = Stage::ReadyToStart;
    });
    UpdateData(false);
    Enable(IDC_START, true);
    Enable(IDC_PREPARE, false);
    StartMotion();
}

void CMirtelDlg::OnStart()
{
    // m is read here too (after Сначала it may be typed anew): a refused one starts nothing.
    if (!UpdateData(true))
        return;
    // The run uses the m and R it starts with.
    EnableConstants(false);
    // The load waits at the top already: only the hint changes.
    ShowChangesOf([this] {
        m_model.Arm();
        m_nStage = Stage::Running;
    });
    StartMotion();
}

void CMirtelDlg::OnStep()
{
    const FlywheelModel::FrameResult result = m_model.Step(GetServices().random);
    if (result.woundUp) {
        Enable(IDC_START, true);
        Enable(IDC_PREPARE, false);
    }
    if (result.stopped)
        OnRunEnded();
    if (!m_model.Moving())
        StopMotion();
}

void CMirtelDlg::OnRunEnded()
{
    const int run = m_model.m_nRun;
    if (run >= 1 && run <= FlywheelModel::kMaxRuns)
        m_results.RunRecorded();
    m_nStage = Stage::ReadyToPrepare;
    Enable(IDC_START, false);
    if (run == FlywheelModel::kMaxRuns) {
        Enable(IDC_PREPARE, false);
        Enable(IDC_RESTART, true);
        Enable(IDC_SAVE_RESULTS, true);
    } else {
        Enable(IDC_PREPARE, true);
    }
    UpdateData(false);
}

bool CMirtelDlg::HasUnsavedResults() const
{
    return m_results.Unsaved();
}

void CMirtelDlg::OnRestart()
{
    // Starting over lets new runs overwrite the recorded ones and closes the save until the
    // fifth: only when the student agrees.
    if (!m_results.MayStartOver())
        return;
    StopMotion();
    m_model.Reset();
    // The pulley is the one the slider shows, which the student may now set again with m.
    m_model.SetPulley(static_cast<float>(GetDlgItem(IDC_PULLEY).GetPos()));
    EnableConstants(true);
    m_nStage = Stage::WaitingForConstants;
    Enable(IDC_START, true);
    for (int id : {IDC_PREPARE, IDC_SAVE_RESULTS, IDC_RESTART})
        Enable(id, false);
    InvalidateRect();
    // The table keeps the r and t it shows: they are read back into the records.
    UpdateData(true);
}

shell::Rect CMirtelDlg::CalculatorRect() const
{
    return shell::CalculatorArea(kCalculatorAt, m_calculator.GetSize());
}

void CMirtelDlg::OnLButtonDown(shell::Point point)
{
    shell::ClickCalculator(GetServices().platform, CalculatorRect(), point);
}

std::vector<shell::DrawnControl> CMirtelDlg::DrawnControls() const
{
    return {shell::CalculatorControl(kCalculatorControl, CalculatorRect())};
}

std::vector<shell::DrawnTable> CMirtelDlg::DrawnTables() const
{
    shell::DrawnTable table{.name = QT_TRANSLATE_NOOP("Lab", "Таблица результатов"),
                            .area = shell::RectAt(kTableAt, m_table.GetSize()),
                            .columns = {QT_TRANSLATE_NOOP("Lab", "r, м"), QT_TRANSLATE_NOOP("Lab", "t, с")},
                            .rowHeading = QT_TRANSLATE_NOOP("Lab", "Номер опыта")};
    // The cells are the fields of the template: the columns and rows lie where the first
    // row's and the first column's fields stand, the headers above and before them.
    const auto field = [](int id) {
        const auto& controls = MainDialogResource().controls;
        return shell::ControlArea(*std::find_if(controls.begin(), controls.end(), [id](const auto& c) { return c.id == id; }));
    };
    table.columnEdges = {table.area.left, field(kRIds[1]).left, field(kTIds[1]).left, field(kTIds[1]).right};
    table.rowEdges = {table.area.top};
    for (int row = 1; row <= FlywheelModel::kMaxRuns; ++row) {
        table.rows.push_back(std::to_string(row));
        table.cells.push_back({GetDlgItem(kRIds[row]).GetWindowText(), GetDlgItem(kTIds[row]).GetWindowText()});
        table.rowEdges.push_back(field(kRIds[row]).top);
    }
    table.rowEdges.push_back(field(kRIds[FlywheelModel::kMaxRuns]).bottom);
    return {std::move(table)};
}

std::optional<shell::ControlRef> CMirtelDlg::StageControl() const
{
    switch (m_nStage) {
    case Stage::WaitingForConstants:
        return shell::ControlRef::Real(IDC_MASS);
    case Stage::ReadyToStart:
        return shell::ControlRef::Real(IDC_START);
    case Stage::ReadyToPrepare:
        return shell::ControlRef::Real(m_model.m_nRun >= FlywheelModel::kMaxRuns ? IDC_SAVE_RESULTS : IDC_PREPARE);
    case Stage::Running:
        break;
    }
    return std::nullopt;
}

void CMirtelDlg::OnControlKey(int, shell::ControlKey key)
{
    // As a click in the middle of the picture.
    if (key == shell::ControlKey::Press)
        OnLButtonDown(shell::CentreOf(CalculatorRect()));
}

void CMirtelDlg::OnSaveResults()
{
    // The table as it stands: the typed J and Jср, and r and t as the student sees them.
    UpdateData(true);
    const FlywheelModel& model = m_model;
    m_results.Save(FlywheelModel::kMaxRuns, [this, &model](int row) {
        return shell::Printf("N%d |  r=%f t=%f  N1=%f N2=%f J=%s J_s=%s", row, model.m_aR[row], model.m_aT[row],
                             model.m_aN1[row], model.m_aN2[row], shell::OneLine(m_strJ[row]).c_str(),
                             shell::OneLine(m_strJs[row]).c_str());
    });
}
