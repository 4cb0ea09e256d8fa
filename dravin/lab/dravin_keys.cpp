// The apparatus on the keyboard: the load is a slider that goes up and down its arc, the
// calculator picture a button. Every key is a press, moves and a release through the mouse
// handlers, so whatever a drag may or may not do in a stage, and the drag's limits, hold for it.

#include "dravin_dlg.h"

#include "shell/format.h"

#include <algorithm>
#include <cstdlib>
#include <numbers>

using namespace dravin;

namespace {

enum DrawnControlId { kLoadControl = 1, kCalculatorControl };

// One move of the pointer, in pixels of height: 0.036 rad, about 2°, so that raising the
// load from rest to its highest takes 27 presses of an arrow. Neither limit (0.3 and 1 rad
// from the vertical) is a whole number of steps from rest, so no step lands on a limit,
// where rounding alone would decide whether it is taken.
constexpr int kPixelsPerMove = 6;
// Page Up and Page Down make this many moves in one drag; Home and End enough to cross the
// whole arc, so that the load stops at the limit the drag has.
constexpr int kMovesPerPage = 5;
constexpr int kMovesOverTheArc = 30;

// The load's deflection from the vertical in degrees, as a screen reader reads it. The load
// never goes left of the axle; at rest the float angle lies a hair past the vertical.
std::string DeflectionText(float angle)
{
    const double radians = std::max(0.0, PendulumModel::kBottom - static_cast<double>(angle));
    return shell::Printf("угол наклона %.1f°", radians * 180 / std::numbers::pi);
}

}  // namespace

std::vector<shell::DrawnControl> CDravinDlg::DrawnControls() const
{
    return {
        {.id = kLoadControl,
         .area = m_pendulum.m_rcLoad,
         .role = shell::ControlRole::Slider,
         .name = "Груз",
         .available = LoadTakesDrag(),
         .value = DeflectionText(m_pendulum.m_fAngle)},
        {.id = kCalculatorControl, .area = CalculatorRect(), .role = shell::ControlRole::Button, .name = "Калькулятор"},
    };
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
