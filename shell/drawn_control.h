#pragma once

#include "shell/core/geometry.h"

#include <string>

namespace shell {

// What a drawn control is to a screen reader.
enum class ControlRole { Button, Slider };

// The keys a focused drawn control takes, by meaning. Enter and Space press; Right and Up
// increase, Left and Down decrease; Page Up and Page Down do so by a large step; Home and End
// go to the least and the greatest value.
enum class ControlKey { Press, Increase, Decrease, IncreaseMore, DecreaseMore, ToMinimum, ToMaximum };

// The steps a key moves a drawn slider by, signed as its direction: one for an arrow, `page`
// for Page Up and Page Down, `whole` (at least the slider's travel, so that the slider stops
// at its end) for Home and End, none for a press.
constexpr int KeySteps(ControlKey key, int page, int whole)
{
    switch (key) {
    case ControlKey::Increase:
        return 1;
    case ControlKey::Decrease:
        return -1;
    case ControlKey::IncreaseMore:
        return page;
    case ControlKey::DecreaseMore:
        return -page;
    case ControlKey::ToMaximum:
        return whole;
    case ControlKey::ToMinimum:
        return -whole;
    case ControlKey::Press:
        return 0;
    }
    return 0;
}

// A control that a lab draws in its picture instead of a real one, as the keyboard and screen
// readers see it. A window's table of them keeps the same controls for the window's life;
// their places, states and values follow the lab.
struct DrawnControl {
    int id = 0;            // the lab's own, handed back with each key
    Rect area;             // where it is drawn now, in client pixels
    ControlRole role = ControlRole::Button;
    std::string name;      // what a screen reader calls it
    bool available = true; // whether it reacts in this stage
    std::string value;     // a slider's reading as the lab shows it, "m1 = 120 гр."
    // A slider's position and travel in the unit of its reading, and the step of one arrow key.
    double position = 0;
    double minimum = 0;
    double maximum = 0;
    double step = 0;
    // The decimals of the position in its reading. Screen readers speak the position to the
    // decimals of the least change they are told of, which is then 10 to the minus this,
    // rather than the step: "10.3", not "10", for a step of 2.06°.
    int decimals = 0;
};

// A control of a window by its id: one the window draws (a DrawnControl's id) or a real one
// of a dialog (its control id).
struct ControlRef {
    enum class Kind { Drawn, Real };
    Kind kind = Kind::Real;
    int id = 0;

    static ControlRef Drawn(int id) { return {Kind::Drawn, id}; }
    static ControlRef Real(int id) { return {Kind::Real, id}; }
    friend bool operator==(const ControlRef&, const ControlRef&) = default;
};

}  // namespace shell
