// A run: the loads accelerate until the ring takes the added load, go on uniformly until
// the right load lands on the base plate, and the run's row goes to the table and the log.

#include "pellim_dlg.h"

#include "pellim/resources/pellim_resources.h"
#include "shell/core/translation.h"

using namespace pellim;

void CPellimDlg::StartRun()
{
    ReadEdits();
    m_model.StartRun();
    SetCursor(shell::Cursor::No);
    RunSequence(shell::Sequence()
                    .Repeat(kRunStep, [this] { return AcceleratedStep(); })
                    .Pause(kRunStep)
                    .Then([this] { TakeRing(); })
                    .Repeat(kRunStep, [this] { return UniformStep(); })
                    .Pause(kRunStep)
                    .Then([this] { EndRun(); }),
                shell::kDropAllInput);
}

bool CPellimDlg::AcceleratedStep()
{
    return RunStep(m_model.AcceleratedStep(), AddedLoad::Rides, AtwoodModel::kRingTop);
}

void CPellimDlg::TakeRing()
{
    DrawMoves([this] {
        m_addedLoad.Erase();
        const shell::Rect& added = m_addedLoad.GetRect();
        // The strip above the ring, where the added load has passed.
        m_scene.Whiten({added.left - 10, 250, added.right, 296});
        m_addedLoad.MoveTo(added.left, AtwoodModel::kRingTop - added.Height());
        m_rightCord.Lengthen(10);
    });
    m_model.TakeRing();
}

bool CPellimDlg::UniformStep()
{
    return RunStep(m_model.m_nStep, AddedLoad::OnRing, AtwoodModel::kLandedTop);
}

bool CPellimDlg::RunStep(int d, AddedLoad added, int stopTop)
{
    DrawMoves([&] {
        // Left on the ring, the added load is drawn again at each step, before anything moves.
        if (added == AddedLoad::OnRing)
            m_addedLoad.Draw();
        m_leftLoad.Erase();
        m_leftLoad.Move(0, -d);
        m_rightLoad.Erase();
        m_rightLoad.Move(0, d);
        if (added == AddedLoad::Rides) {
            m_addedLoad.Erase();
            m_addedLoad.Move(0, d);
        }
        m_pulley.Rotate(m_model.PulleyTurn());
        m_rightCord.Lengthen(d);
        m_leftCord.Shorten(d);
    });
    m_model.Tick();
    return m_model.GoesOn(m_rightLoad.GetRect().top, stopTop);
}

void CPellimDlg::EndRun()
{
    DrawScene([this] {
        m_rightLoad.Erase();
        m_rightLoad.MoveTo(m_rightLoad.GetRect().left, AtwoodModel::kLandedTop);
        m_leftLoad.Draw();
        m_leftCord.SetEnd(m_leftLoad.GetRect().top);
        m_rightCord.Lengthen(m_model.m_nStep);
    });
    m_bAfterFirstRun = true;
    m_model.FinishRun(GetServices().random.rand());

    ++m_nDone;
    const RunRow row = MakeRunRow(m_nDone, m_model.m_fAddedMass, m_model.m_fLoadMass, m_model.m_fRunTime);
    m_model.RaiseAddedMass();
    DrawScene([&] { m_table.AddRow(row.number, row.addedMass, row.loadMass, row.time, row.g); });
    m_model.m_fTime = m_model.m_fRunTime;
    UpdateData(false);
    m_log.WriteRow(row.number, row.addedMass, row.loadMass, row.time, row.g);

    SetCursor(shell::Cursor::Arrow);
    Enable(IDC_PREPARE, false);
    GetDlgItem(IDC_RUN).SetWindowText(QT_TRANSLATE_NOOP("Lab", "Повторить"));
    m_bRunDone = true;
    if (m_nDone >= kRequiredRuns) {
        GetDlgItem(IDC_RESTART).ShowWindow(true);
        Enable(IDC_RUN, false);
        m_nDone = 0;
        m_nStage = Stage::FromTheStart;
        m_hints = HintSet::SeriesEnd;
    } else {
        m_hints = HintSet::Repeat;
    }
    NameCounters();
    InvalidateRect(true);
}
