// Prepare: the loads travel to their hooks pixel by pixel, 6 ms a step, the left load to
// the left cord's end, the right load with the added load to the right cord's end.

#include "pellim_dlg.h"

#include "pellim/resources/pellim_resources.h"

#include <limits>

using namespace pellim;

namespace {

// The left load hangs with its left edge 9 or 10 px left of the cord, its top at the cord's end.
bool LeftEdgeAtHook(const CWeight& load, const CCord& cord)
{
    const int left = load.GetRect().left;
    return left == cord.X() - 10 || left == cord.X() - 9;
}

// The added load lies with its left edge 17 or 18 px left of the right cord.
bool AddedEdgeAtHook(const CWeight& added, const CCord& cord)
{
    const int left = added.GetRect().left;
    return left == cord.X() - 17 || left == cord.X() - 18;
}

// The added load's top is at the right cord's end or one pixel above it.
bool AddedTopAtHook(const CWeight& added, const CCord& cord)
{
    const int top = added.GetRect().top;
    return top == cord.End() || top == cord.End() - 1;
}

}  // namespace

bool CPellimDlg::LeftHooked() const
{
    return LeftEdgeAtHook(m_leftLoad, m_leftCord) && m_leftLoad.GetRect().top == m_leftCord.End();
}

bool CPellimDlg::RightHooked() const
{
    return AddedEdgeAtHook(m_addedLoad, m_rightCord) && AddedTopAtHook(m_addedLoad, m_rightCord);
}

namespace {

int FallTo(bool overHook, int top, const CCord& cord)
{
    const int gap = cord.End() - top;
    return overHook && gap > 0 ? gap : std::numeric_limits<int>::max();
}

}  // namespace

int CPellimDlg::LeftFallToHook() const
{
    return FallTo(LeftEdgeAtHook(m_leftLoad, m_leftCord), m_leftLoad.GetRect().top, m_leftCord);
}

int CPellimDlg::RightFallToHook() const
{
    return FallTo(AddedEdgeAtHook(m_addedLoad, m_rightCord), m_addedLoad.GetRect().top, m_rightCord);
}

shell::Point CPellimDlg::LeftHookPlace() const
{
    return {m_leftCord.X() - 9, m_leftCord.End()};
}

shell::Point CPellimDlg::AddedHookPlace() const
{
    return {m_rightCord.X() - 18, m_rightCord.End()};
}

void CPellimDlg::HookTest()
{
    Enable(IDC_RUN, LeftHooked() && RightHooked());
}

void CPellimDlg::OnPrepare()
{
    m_hints = HintSet::Wait;
    ShowWaitHints();
    AimPrepare();
    m_prepareTrail.reset();
    SetCursor(shell::Cursor::No);
    RunSequence(shell::Sequence().Repeat(kPrepareStep, [this] { return PrepareStep(); }).Then([this] { FinishPrepare(); }),
                shell::kDropAllInput);
}

void CPellimDlg::AimPrepare()
{
    m_nLeftX = m_nLeftY = m_nRightX = m_nRightY = kInPlace;
    if (!LeftHooked()) {
        const shell::Rect& load = m_leftLoad.GetRect();
        if (!LeftEdgeAtHook(m_leftLoad, m_leftCord))
            m_nLeftX = load.left > m_leftCord.X() - 9 ? kBack : kForward;
        if (load.top != m_leftCord.End())
            m_nLeftY = load.top > m_leftCord.End() ? kBack : kForward;
        m_bBusy = true;
    }
    if (!RightHooked()) {
        const shell::Rect& added = m_addedLoad.GetRect();
        if (!AddedEdgeAtHook(m_addedLoad, m_rightCord))
            m_nRightX = added.left > m_rightCord.X() - 17 ? kBack : kForward;
        if (!AddedTopAtHook(m_addedLoad, m_rightCord))
            m_nRightY = added.top > m_rightCord.End() ? kBack : kForward;
        m_bBusy = true;
    }
}

namespace {

// One step of Prepare for loads that travel together: 2 px left or 1 px right, then 1 px
// up or down, each move erasing the load's last place.
void StepToward(std::initializer_list<CWeight*> loads, int horizontal, int vertical)
{
    const auto move = [&](int dx, int dy) {
        for (CWeight* load : loads) {
            load->Erase();
            load->Move(dx, dy);
        }
    };
    if (horizontal == CPellimDlg::kBack) {
        move(-1, 0);
        move(-1, 0);
    } else if (horizontal == CPellimDlg::kForward) {
        move(1, 0);
    }
    if (vertical == CPellimDlg::kBack)
        move(0, -1);
    else if (vertical == CPellimDlg::kForward)
        move(0, 1);
}

}  // namespace

bool CPellimDlg::PrepareStep()
{
    if (m_nLeftX == kInPlace && m_nLeftY == kInPlace && m_nRightX == kInPlace && m_nRightY == kInPlace)
        return false;
    DrawStep([this](shell::StepChanges& shown) {
        // The stand, the left load and the cords come out as they stand, but for where the
        // last step's moves passed. The first step draws all of the stand, which changes it
        // only under the labels, and where the loads stand; it draws the cords and the labels
        // in its own pen. Later ones change the labels only where their smoothed arrowheads
        // darken as they are drawn again.
        const bool first = !m_prepareTrail.has_value();
        m_stand.DrawPartial(first ? nullptr : &*m_prepareTrail);
        m_scene.Record(&shown, !first);
        m_stand.DrawLabels();
        m_scene.Record(first ? &shown : nullptr);
        m_leftLoad.Draw();
        m_leftCord.Draw();
        m_rightCord.Draw();
        m_scene.Record(nullptr);
        if (first) {
            for (const CWeight* load : {&m_rightLoad, &m_addedLoad})
                shown.Changed(shell::Inflated(load->GetRect(), 2));
        } else {
            for (const shell::Rect& part : m_prepareTrail->Parts())
                shown.Changed(part);
        }
        m_prepareTrail.emplace();
        m_scene.Record(&*m_prepareTrail);
        StepToward({&m_leftLoad}, m_nLeftX, m_nLeftY);
        StepToward({&m_rightLoad, &m_addedLoad}, m_nRightX, m_nRightY);
        for (const shell::Rect& part : m_prepareTrail->Parts())
            shown.Changed(part);
    });
    if (LeftEdgeAtHook(m_leftLoad, m_leftCord))
        m_nLeftX = kInPlace;
    if (m_leftLoad.GetRect().top == m_leftCord.End())
        m_nLeftY = kInPlace;
    if (AddedEdgeAtHook(m_addedLoad, m_rightCord))
        m_nRightX = kInPlace;
    if (AddedTopAtHook(m_addedLoad, m_rightCord))
        m_nRightY = kInPlace;
    return true;
}

void CPellimDlg::FinishPrepare()
{
    SetCursor(shell::Cursor::Arrow);
    Enable(IDC_RUN, true);
    Enable(IDC_PREPARE, false);
    m_nStage = Stage::Run;
    m_hints = HintSet::Run;
    InvalidateRect(true);
}
