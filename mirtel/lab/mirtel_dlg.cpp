#include "mirtel_dlg.h"

#include "mirtel/resources/mirtel_resources.h"
#include "shell/format.h"
#include "shell/journal.h"
#include "shell/picture.h"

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
      m_table(shell::LoadBitmap(kTableBitmapId, DevicePixelRatio())),
      m_calculator(shell::LoadBitmap(kCalculatorBitmapId, DevicePixelRatio())),
      m_journal(*this, StudentDialogResource(), "Mirtel", TypedTableIds())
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
    m_model.SetPulley(static_cast<float>(position));
    InvalidateRect();
}

void CMirtelDlg::OnUpdate()
{
    // A refused value has been explained to the student; the lab waits for a good one.
    if (!UpdateData(true))
        return;
    EnableConstants(false);
    Enable(IDC_PREPARE, true);
    m_nStage = 1;
    InvalidateRect();
}

void CMirtelDlg::OnPrepare()
{
    m_model.Prepare();
    m_nStage = 0;
    UpdateData(false);
    Enable(IDC_START, true);
    Enable(IDC_PREPARE, false);
    RequestStep();
    InvalidateRect();
}

void CMirtelDlg::OnStart()
{
    // m is read here too (after Сначала it may be typed anew): a refused one starts nothing.
    if (!UpdateData(true))
        return;
    // The run uses the m and R it starts with.
    EnableConstants(false);
    m_model.Arm();
    m_nStage = 2;
    RequestStep();
    InvalidateRect();
}

void CMirtelDlg::Step()
{
    const FlywheelModel::FrameResult result = m_model.Step(GetServices().random);
    if (result.woundUp) {
        Enable(IDC_START, true);
        Enable(IDC_PREPARE, false);
    }
    if (result.stopped)
        OnRunEnded();
    if (m_model.Moving())
        RequestStep();
}

void CMirtelDlg::OnRunEnded()
{
    const int run = m_model.m_nRun;
    if (run >= 1 && run <= FlywheelModel::kMaxRuns)
        m_bUnsaved = true;
    m_nStage = 1;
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
    return m_bUnsaved || m_journal.HasUnsavedTyping();
}

void CMirtelDlg::OnRestart()
{
    // Starting over lets new runs overwrite the recorded ones and closes the save until the
    // fifth: only when the student agrees.
    if (!shell::MayStartOver(*this))
        return;
    m_bUnsaved = false;
    m_journal.ForgetTyping();
    m_model.Reset();
    // The pulley is the one the slider shows, which the student may now set again with m.
    m_model.SetPulley(static_cast<float>(GetDlgItem(IDC_PULLEY).GetPos()));
    EnableConstants(true);
    m_nStage = -1;
    Enable(IDC_START, true);
    for (int id : {IDC_PREPARE, IDC_SAVE_RESULTS, IDC_RESTART})
        Enable(id, false);
    InvalidateRect();
    // The table keeps the r and t it shows: they are read back into the records.
    UpdateData(true);
}

shell::Rect CMirtelDlg::CalculatorRect() const
{
    const shell::Size picture = m_calculator.GetSize();
    return {kCalculatorAt.x, kCalculatorAt.y, kCalculatorAt.x + picture.width, kCalculatorAt.y + picture.height};
}

void CMirtelDlg::OnLButtonDown(shell::Point point)
{
    if (shell::PtInRect(CalculatorRect(), point))
        GetServices().platform.StartCalculator();
}

std::vector<shell::DrawnControl> CMirtelDlg::DrawnControls() const
{
    return {{.id = kCalculatorControl, .area = CalculatorRect(), .role = shell::ControlRole::Button, .name = "Калькулятор"}};
}

void CMirtelDlg::OnControlKey(int, shell::ControlKey key)
{
    // As a click in the middle of the picture.
    if (key == shell::ControlKey::Press)
        OnLButtonDown(shell::CentreOf(CalculatorRect()));
}

void CMirtelDlg::OnSaveResults()
{
    const auto makeBlock = [this](const std::string& opening) {
        // The table as it stands: the typed J and Jср, and r and t as the student sees them.
        UpdateData(true);
        const FlywheelModel& model = m_model;
        std::string block = opening;
        for (int row = 1; row <= FlywheelModel::kMaxRuns; ++row)
            block += "\n" + shell::Printf("N%d |  r=%f t=%f  N1=%f N2=%f J=%s J_s=%s", row, model.m_aR[row], model.m_aT[row],
                                          model.m_aN1[row], model.m_aN2[row], shell::OneLine(m_strJ[row]).c_str(),
                                          shell::OneLine(m_strJs[row]).c_str());
        return block + "\n";
    };
    m_journal.Save(makeBlock, [this] { m_bUnsaved = false; });
}
