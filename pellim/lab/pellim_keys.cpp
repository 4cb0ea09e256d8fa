// The apparatus on the keyboard: the pulley is a slider that goes up and down, each load a
// button that hangs it on its hook or takes it back to the floor. Every key is one drag
// through the mouse handlers, so whatever a drag may or may not do in a stage holds for it.

#include "pellim_dlg.h"

#include "pellim/resources/pellim_resources.h"
#include "shell/core/format.h"
#include "shell/lab_text.h"

#include <cstdlib>

using namespace pellim;

namespace {

enum DrawnControlId { kPulleyControl = 1, kLeftLoadControl, kRightGroupControl };

// Page Up and Page Down move the pulley by this many pixels.
constexpr int kPulleyPage = 10;
// More pixels than the pulley can travel: Home and End drag it until it stops at its end.
constexpr int kPulleyWholeTravel = 200;

shell::Point TopLeft(const shell::Rect& rect)
{
    return {rect.left, rect.top};
}

// The move that brings the top left corner of `rect` to `corner`.
shell::Point MoveOf(const shell::Rect& rect, shell::Point corner)
{
    return {corner.x - rect.left, corner.y - rect.top};
}

}  // namespace

std::vector<shell::DrawnTable> CPellimDlg::DrawnTables() const
{
    return {m_table.Readable()};
}

std::optional<shell::ControlRef> CPellimDlg::StageControl() const
{
    switch (m_nStage) {
    case Stage::Prepare:
        return shell::ControlRef::Real(IDC_PREPARE);
    case Stage::Run:
        return shell::ControlRef::Real(IDC_RUN);
    case Stage::FromTheStart:
        return shell::ControlRef::Real(IDC_RESTART);
    }
    return std::nullopt;
}

std::vector<shell::DrawnControl> CPellimDlg::DrawnControls() const
{
    // A drag does nothing once Prepare has moved the loads, nor while a run or Prepare goes on.
    const bool draggable = !m_bBusy && !Ignores(shell::kDropMouse);
    const std::string s1 = shell::FormatDialogFloat(AtwoodModel::S1At(m_stand.ColumnTop()));
    return {
        {.id = kPulleyControl,
         .area = m_pulley.DiscRect(),
         .role = shell::ControlRole::Slider,
         .name = QT_TRANSLATE_NOOP("Lab", "Блок"),
         .available = draggable,
         .value = "S1 = " + s1 + shell::LabText(QT_TRANSLATE_NOOP("Lab", " м")),
         .position = AtwoodModel::S1At(m_stand.ColumnTop()),
         // The column moves with the disc; it is highest, and S1 longest, with the disc at its top.
         .minimum = AtwoodModel::S1At(m_stand.ColumnTop() + (kPulleyLowestBottom - 1 - m_pulley.DiscRect().bottom)),
         .maximum = AtwoodModel::S1At(m_stand.ColumnTop() - (m_pulley.DiscRect().top - (kPulleyHighestTop + 1))),
         .step = AtwoodModel::S1At(0) - AtwoodModel::S1At(1),
         .decimals = 3},
        {.id = kLeftLoadControl,
         .area = m_leftLoad.GetRect(),
         .role = shell::ControlRole::Button,
         .name = LeftHooked() ? QT_TRANSLATE_NOOP("Lab", "Снять левый груз с крючка") : QT_TRANSLATE_NOOP("Lab", "Повесить левый груз на крючок"),
         .available = draggable},
        {.id = kRightGroupControl,
         .area = UnionRect(m_rightLoad.GetRect(), m_addedLoad.GetRect()),
         .role = shell::ControlRole::Button,
         .name = RightHooked() ? QT_TRANSLATE_NOOP("Lab", "Снять правый груз с перегрузком с крючка") : QT_TRANSLATE_NOOP("Lab", "Повесить правый груз с перегрузком на крючок"),
         .available = draggable},
    };
}

void CPellimDlg::OnControlKey(int id, shell::ControlKey key)
{
    if (id == kPulleyControl) {
        const int up = shell::KeySteps(key, kPulleyPage, kPulleyWholeTravel);
        // A hand drags the pulley by small moves; a move past its end leaves it there.
        if (up != 0)
            DragAsTheMouse(shell::CentreOf(m_pulley.DiscRect()), {0, up > 0 ? -1 : 1}, std::abs(up));
        return;
    }
    if (key != shell::ControlKey::Press)
        return;
    // A load is taken by its middle and moved in one go, onto its hook or back to its home.
    if (id == kLeftLoadControl) {
        const shell::Rect& load = m_leftLoad.GetRect();
        const shell::Point to = LeftHooked() ? TopLeft(m_leftLoad.Home()) : LeftHookPlace();
        DragAsTheMouse(shell::CentreOf(load), MoveOf(load, to), 1);
    } else if (id == kRightGroupControl) {
        const shell::Rect& added = m_addedLoad.GetRect();
        const shell::Point to = RightHooked() ? TopLeft(m_addedLoad.Home()) : AddedHookPlace();
        DragAsTheMouse(shell::CentreOf(m_rightLoad.GetRect()), MoveOf(added, to), 1);
    }
}

void CPellimDlg::DragAsTheMouse(shell::Point from, shell::Point step, int moves)
{
    OnLButtonDown(from);
    OnMouseMove(from);
    shell::Point at = from;
    for (int i = 0; i < moves; ++i) {
        at = {at.x + step.x, at.y + step.y};
        OnMouseMove(at);
    }
    OnLButtonUp(at);
}
