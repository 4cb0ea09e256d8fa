#include "dravin_dlg.h"

#include "dravin/resources/dravin_resources.h"
#include "shell/calculator_control.h"
#include "shell/core/format.h"
#include "shell/journal.h"
#include "shell/lab_text.h"
#include "shell/picture.h"

using namespace dravin;

namespace {

// The table's fields the student types into, all of which go into the journal.
std::vector<int> TypedTableIds()
{
    std::vector<int> ids;
    for (int row = 1; row <= 5; ++row)
        ids.insert(ids.end(), {kT10Ids[row], kT20Ids[row], kTsrIds[row], kJIds[row]});
    return ids;
}

}  // namespace

CDravinDlg::CDravinDlg(shell::Services& services)
    : shell::Dialog(MainDialogResource(), services, kStepsPerSecond),
      m_results(*this, StudentDialogResource(), "Dravin", TypedTableIds()),
      m_aSpokeEnds(PendulumModel::SpokeEnds(m_pendulum.m_fAngle)),
      m_table(shell::LoadBitmap(kTableBitmap, DevicePixelRatio())),
      m_calculator(shell::LoadBitmap(kCalculatorBitmap, DevicePixelRatio()))
{
    services.SeedRandom();
}

void CDravinDlg::OnInitDialog()
{
    shell::Dialog::OnInitDialog();
    for (int id : {IDC_RESTART, IDC_SAVE_RESULTS, IDC_FIX_TIME, IDC_START})
        Enable(id, false);
    SetIcon(kIconId);
}

void CDravinDlg::DoDataExchange(shell::DataExchange& exchange)
{
    exchange.Float(IDC_MASS, m_pendulum.m_fMass, PendulumModel::kLightestMass, PendulumModel::kHeaviestMass);
    exchange.Float(IDC_RADIUS, m_pendulum.m_fRadius, PendulumModel::kSmallestRadius, PendulumModel::kLargestRadius);
    for (int row = 1; row <= 5; ++row) {
        exchange.Text(kT10Ids[row], m_strT10[row]);
        exchange.Text(kT20Ids[row], m_strT20[row]);
        exchange.Text(kTsrIds[row], m_strTsr[row]);
        exchange.Text(kJIds[row], m_strJ[row]);
    }
    exchange.Float(IDC_DISTANCE, m_pendulum.m_fDistance, 0.1f, 0.2f);
}

void CDravinDlg::OnCommand(int id)
{
    switch (id) {
    case IDC_UPDATE:
        return OnUpdate();
    case IDC_START:
        return OnStart();
    case IDC_FIX_TIME:
        return OnFixTime();
    case IDC_RESTART:
        return OnRestart();
    case IDC_SAVE_RESULTS:
        return OnSaveResults();
    case ID_SOUND_CUE:
        return OnSoundCue();
    default:
        return shell::Dialog::OnCommand(id);
    }
}

void CDravinDlg::ReadTable()
{
    for (int row = 1; row <= 5; ++row) {
        m_strT10[row] = GetDlgItem(kT10Ids[row]).GetWindowText();
        m_strT20[row] = GetDlgItem(kT20Ids[row]).GetWindowText();
        m_strTsr[row] = GetDlgItem(kTsrIds[row]).GetWindowText();
        m_strJ[row] = GetDlgItem(kJIds[row]).GetWindowText();
    }
}

void CDravinDlg::OnUpdate()
{
    // A refused value has been explained to the student; the lab waits for a good one.
    if (!UpdateData(true))
        return;
    m_nStage = Stage::WaitingForLoad;
    InvalidateRect();
    Enable(IDC_UPDATE, false);
}

shell::Rect CDravinDlg::CalculatorRect() const
{
    return shell::CalculatorArea(kCalculatorAt, m_calculator.GetSize(), 5);
}

bool CDravinDlg::LoadTakesDrag() const
{
    return m_nStage != Stage::WaitingForConstants && !m_pendulum.m_bRunning;
}

void CDravinDlg::OnLButtonDown(shell::Point point)
{
    shell::ClickCalculator(GetServices().platform, CalculatorRect(), point);
    if (LoadTakesDrag() && shell::PtInRect(PendulumModel::LoadRect(m_pendulum.m_fAngle), point))
        ShowChangesOf([&] {
            m_nAnchorY = point.y;
            m_nStage = Stage::RaisingLoad;
            m_bDragging = true;
        });
}

void CDravinDlg::OnMouseMove(shell::Point point)
{
    if (!m_bDragging)
        return;
    const float angle = m_pendulum.m_fAngle;
    const float turned = static_cast<float>(angle - (m_nAnchorY - point.y) * kRadiansPerPixel);
    // The load stays to the right of the axle, where a larger angle is a lower load.
    const bool accepted = turned < angle ? turned > kHighestAngle : turned > angle && turned < kLowestAngle;
    if (!accepted)
        return;
    // At rest the spokes follow the load: only they and the load are repainted, no field.
    ShowChangesOf([&] {
        m_pendulum.SetAngle(turned);
        m_nAnchorY = point.y;
    });
}

void CDravinDlg::OnLButtonUp(shell::Point)
{
    if (m_bDragging && m_pendulum.m_nRuns != PendulumModel::kMaxRuns) {
        ShowChangesOf([this] { m_nStage = Stage::ReadyToStart; });
        Enable(IDC_START, true);
    }
    m_bDragging = false;
}

void CDravinDlg::OnStart()
{
    if (!UpdateData(true))
        return;
    UpdateData(false);
    Enable(IDC_START, false);
    Enable(IDC_FIX_TIME, true);
    // The swing starts where the load hangs: only the hint, the stopwatches (black now) and
    // the rows (hidden during a run) look different, and no field is repainted.
    ShowChangesOf([this] {
        m_pendulum.StartRun(GetServices().random);
        m_nStage = Stage::FixingTimes;
        m_aSpokeEnds = PendulumModel::SpokeEnds(m_pendulum.m_fAngle);
        StartMotion();
    });
}

void CDravinDlg::OnStep()
{
    const PendulumModel& p = m_pendulum;
    const bool returning = p.m_bBackward;
    // The spokes show the angle from before the step, the load the angle after it.
    m_aSpokeEnds = PendulumModel::SpokeEnds(p.m_fAngle);
    const auto result = m_pendulum.StepPendulum(GetServices().clock);
    // Back at the right-hand turning point it started from, the load has made one oscillation.
    if (m_bTickCue && returning && p.m_bForward)
        GetServices().platform.PlayTick();

    if (result == PendulumModel::StepResult::StoppedByItself) {
        Enable(IDC_START, false);
        if (m_pendulum.m_nRuns >= PendulumModel::kMaxRuns)
            Enable(IDC_RESTART, true);
    }
    if (!m_pendulum.m_bRunning)
        StopMotion();
}

void CDravinDlg::OnSoundCue()
{
    m_bTickCue = !m_bTickCue;
    if (m_bTickCue)
        GetServices().platform.PlayTick();
    else
        GetServices().platform.PlayTickOff();
}

void CDravinDlg::OnFixTime()
{
    if (m_pendulum.m_nWatch == 1) {
        // Show m, L and r as the run uses them; what is typed in the table stays.
        ReadTable();
        UpdateData(false);
        m_pendulum.FirstFix();
        Announce(shell::LabText(QT_TRANSLATE_NOOP("Lab", "10 колебаний: ")) + StopwatchLines()[0]);
        return;
    }
    Enable(IDC_FIX_TIME, false);
    const bool lastRun = m_pendulum.m_nRuns == PendulumModel::kMaxRuns;
    if (lastRun) {
        Enable(IDC_RESTART, true);
        Enable(IDC_SAVE_RESULTS, true);
    } else {
        Enable(IDC_START, true);
    }
    m_pendulum.SecondFix(GetServices().random);
    StopMotion();
    m_results.RunRecorded();
    m_nStage = lastRun ? Stage::Calculating : Stage::WaitingForNextRun;
    InvalidateRect();
}

bool CDravinDlg::HasUnsavedResults() const
{
    return m_results.Unsaved();
}

void CDravinDlg::OnRestart()
{
    // Starting over drops the recorded runs from the table: only when the student agrees.
    if (!m_results.MayStartOver())
        return;
    StopMotion();
    m_pendulum.Reset();
    m_nStage = Stage::WaitingForConstants;
    for (int id : {IDC_RESTART, IDC_SAVE_RESULTS, IDC_FIX_TIME, IDC_START})
        Enable(id, false);
    Enable(IDC_UPDATE, true);
    InvalidateRect();
}

void CDravinDlg::OnSaveResults()
{
    ReadTable();
    const PendulumModel& p = m_pendulum;
    m_results.Save(p.m_nRuns, [this, &p](int row) {
        return shell::Printf("N%d | m=%.2f L=%.2f r=%.2f t1=%.2f t2=%.2f n1=10 n2=20 T10=%s T20=%s Tsr=%s J=%s", row,
                             p.m_aMass[row], p.m_aDistance[row], p.m_aRadius[row], p.m_aT1[row], p.m_aT2[row],
                             shell::OneLine(m_strT10[row]).c_str(), shell::OneLine(m_strT20[row]).c_str(),
                             shell::OneLine(m_strTsr[row]).c_str(), shell::OneLine(m_strJ[row]).c_str());
    });
}
