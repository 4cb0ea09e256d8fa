#include "pellim_dlg.h"

#include "pellim/resources/pellim_resources.h"
#include "shell/core/translation.h"
#include "shell/journal.h"

using namespace pellim;

CPellimDlg::CPellimDlg(shell::Services& services, const std::filesystem::path& logFolder)
    : shell::Dialog(MainDialogResource(), services), m_log(logFolder, services)
{
}

void CPellimDlg::OnInitDialog()
{
    shell::Dialog::OnInitDialog();
    SetIcon(kIconId);
    GetDlgItem(IDC_RUN).SetWindowText(QT_TRANSLATE_NOOP("Lab", "Запустить"));
    m_hints = HintSet::Prepare;
    m_nStage = Stage::Prepare;
    m_nDone = 0;
    NameCounters();
    m_bRunDone = false;
    m_bMouseDown = m_bDragLeft = m_bDragRight = m_bDragPulley = false;
    m_bFallLeft = m_bFallRight = m_bBusy = false;
    m_nLeftX = m_nLeftY = m_nRightX = m_nRightY = kForward;
    m_ptLastLoad = m_ptLastPulley = {};
    GetServices().SeedRandom();
    Enable(IDC_RUN, false);
    m_model.Initialise();
    UpdateData(false);
    ShowDistances();
    SetTimer(kLogStartTimer, 100);
    SetUpScene();
}

void CPellimDlg::NameCounters()
{
    // The numbers are drawn beside the labels; screen readers hear them with the labels.
    for (const auto& [label, count] : {std::pair{kRequiredRunsLabel, kRequiredRuns}, std::pair{kDoneRunsLabel, m_nDone}}) {
        shell::DialogItem item = GetDlgItem(label);
        item.SetAccessibleName(item.GetWindowText() + " " + std::to_string(count));
    }
}

void CPellimDlg::DoDataExchange(shell::DataExchange& exchange)
{
    // The check boxes come first: a refused m must not keep a click on them from being read.
    exchange.Check(IDC_GRAVITY, m_bGravity);
    exchange.Check(IDC_HIDE_LABELS, m_bHideLabels);
    exchange.Float(IDC_LOAD_MASS, m_model.m_fLoadMass);
    exchange.Float(IDC_ADDED_MASS, m_model.m_fAddedMass, AtwoodModel::kMinAddedMass, AtwoodModel::kMaxAddedMass);
    exchange.Float(IDC_TIME, m_model.m_fTime);
    exchange.Float(IDC_S1, m_model.m_fS1);
    exchange.Float(IDC_S2, m_model.m_fS2);
}

void CPellimDlg::OnCommand(int id)
{
    switch (id) {
    case IDC_RUN:
        return OnRun();
    case IDC_PREPARE:
        return OnPrepare();
    case IDC_RESTART:
        return OnRestart();
    case IDC_GRAVITY:
        return OnGravity();
    case IDC_HIDE_LABELS:
        return OnHideLabels();
    case shell::IDCANCEL:
        // Only Exit, or Enter that presses it, ends the lab.
        return;
    default:
        return shell::Dialog::OnCommand(id);
    }
}

void CPellimDlg::OnOK()
{
    if (MayClose())
        shell::Dialog::OnOK();
}

void CPellimDlg::SetUpScene()
{
    DrawScene([this] {
        m_stand.Init(m_scene);
        m_leftLoad.Place(m_scene, 230, 500, 20);
        m_rightLoad.Place(m_scene, 270, 500, 20);
        m_addedLoad.PlaceRect(m_scene, 250, 480, 290, 490);
        m_pulley.Init(m_scene, 100, 80);
        m_table.Init(m_scene);
        m_leftCord.Init(m_scene, 85, 59, 450);
        m_rightCord.Init(m_scene, 85, 140, 125);
    });
}

void CPellimDlg::ResetApparatus()
{
    DrawScene([this] {
        for (CWeight* load : {&m_leftLoad, &m_rightLoad, &m_addedLoad})
            load->Reset();
        m_leftCord.Reset();
        m_rightCord.Reset();
        m_pulley.Reset();
    });
}

void CPellimDlg::OnRun()
{
    if (m_bRunDone)
        OnRepeat();
    else
        StartRun();
}

void CPellimDlg::OnRepeat()
{
    ResetApparatus();
    m_bRunDone = false;
    Enable(IDC_PREPARE, true);
    GetDlgItem(IDC_RUN).SetWindowText(QT_TRANSLATE_NOOP("Lab", "Запустить"));
    Enable(IDC_RUN, false);
    m_nStage = Stage::Prepare;
    m_hints = HintSet::Prepare;
    InvalidateRect(true);
}

void CPellimDlg::OnRestart()
{
    // Clearing the table loses rows the log could not take: only when the student agrees.
    if (!shell::MayStartOver(*this))
        return;
    DrawScene([this] { m_table.Clear(); });
    ResetApparatus();
    GetDlgItem(IDC_RESTART).ShowWindow(false);
    Enable(IDC_PREPARE, true);
    m_nStage = Stage::Prepare;
    m_model.m_fAddedMass = AtwoodModel::kMinAddedMass;
    UpdateData(false);
    m_hints = HintSet::Prepare;
    InvalidateRect(true);
    SetTimer(kLogStartTimer, 10);
    m_log.WriteEnd();
    // The new series begins with a run, not with a repeat.
    m_bRunDone = false;
    GetDlgItem(IDC_RUN).SetWindowText(QT_TRANSLATE_NOOP("Lab", "Запустить"));
}

void CPellimDlg::OnHideLabels()
{
    ReadEdits();
    InvalidateRect(true);
}

void CPellimDlg::OnTimer(int id)
{
    switch (id) {
    case kLeftFallTimer:
        return FallTick(id, m_bFallLeft, LeftHooked(), LeftFallToHook(), {&m_leftLoad});
    case kRightFallTimer:
        return FallTick(id, m_bFallRight, RightHooked(), RightFallToHook(), {&m_rightLoad, &m_addedLoad});
    case kLogStartTimer:
        m_log.WriteStart();
        KillTimer(kLogStartTimer);
        return;
    default:
        return;
    }
}
