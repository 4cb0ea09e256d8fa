// The apparatus on the keyboard: the load is a slider that goes up and down its arc, the
// calculator picture a button. Every key is a press, moves and a release through the mouse
// handlers, so whatever a drag may or may not do in a stage, and the drag's limits, hold for it.

#include "dravin_dlg.h"

#include "dravin/resources/dravin_resources.h"

#include "shell/calculator_control.h"
#include "shell/core/format.h"
#include "shell/lab_text.h"

#include <algorithm>
#include <cstdlib>
#include <numbers>

using namespace dravin;

namespace {

// One move of the pointer, in pixels of height: 0.036 rad, about 2°, so that raising the
// load from rest to its highest takes 27 presses of an arrow. Neither limit (0.3 and 1 rad
// from the vertical) is a whole number of steps from rest, so no step lands on a limit,
// where rounding alone would decide whether it is taken.
constexpr int kPixelsPerMove = 6;
// Page Up and Page Down make this many moves in one drag; Home and End enough to cross the
// whole arc, so that the load stops at the limit the drag has.
constexpr int kMovesPerPage = 5;
constexpr int kMovesOverTheArc = 30;

// The load's deflection from the vertical in degrees. The load never goes left of the axle;
// at rest the float angle lies a hair past the vertical.
double Deflection(double angle)
{
    return std::max(0.0, PendulumModel::kBottom - angle) * 180 / std::numbers::pi;
}

}  // namespace

std::vector<shell::DrawnControl> CDravinDlg::DrawnControls() const
{
    return {
        {.id = kLoadControl,
         .area = m_pendulum.m_rcLoad,
         .role = shell::ControlRole::Slider,
         .name = QT_TRANSLATE_NOOP("Lab", "Груз"),
         .available = LoadTakesDrag(),
         .value = shell::Printf(shell::LabText(QT_TRANSLATE_NOOP("Lab", "угол наклона %.1f°")).c_str(),
                                Deflection(m_pendulum.m_fAngle)),
         .position = Deflection(m_pendulum.m_fAngle),
         .minimum = 0,
         .maximum = Deflection(kHighestAngle),
         .step = Deflection(PendulumModel::kBottom - kPixelsPerMove * kRadiansPerPixel),
         .decimals = 1},
        shell::CalculatorControl(kCalculatorControl, CalculatorRect()),
    };
}

std::optional<shell::ControlRef> CDravinDlg::StageControl() const
{
    switch (m_nStage) {
    case Stage::WaitingForConstants:
        return shell::ControlRef::Real(IDC_MASS);
    case Stage::WaitingForLoad:
    case Stage::WaitingForNextRun:
    case Stage::RaisingLoad:
        return shell::ControlRef::Drawn(kLoadControl);
    case Stage::ReadyToStart:
        return shell::ControlRef::Real(IDC_START);
    case Stage::FixingTimes:
        return shell::ControlRef::Real(IDC_FIX_TIME);
    case Stage::Calculating:
        return shell::ControlRef::Real(kT10Ids[1]);
    }
    return std::nullopt;
}

void CDravinDlg::OnControlKey(int id, shell::ControlKey key)
{
    // The moves up (positive) or down a key makes on the load; a press moves nothing.
    const int movesUp = shell::KeySteps(key, kMovesPerPage, kMovesOverTheArc);
    if (id == kLoadControl && movesUp != 0) {
        PullLoad(movesUp);
    } else if (id == kCalculatorControl && key == shell::ControlKey::Press) {
        // As a click in the middle of the picture.
        OnLButtonDown(shell::CentreOf(CalculatorRect()));
    }
}

void CDravinDlg::PullLoad(int moves)
{
    shell::Point at = shell::CentreOf(m_pendulum.m_rcLoad);
    OnLButtonDown(at);
    for (int move = 0; move < std::abs(moves); ++move) {
        at.y += moves > 0 ? -kPixelsPerMove : kPixelsPerMove;
        OnMouseMove(at);
    }
    OnLButtonUp(at);
}
