#pragma once

#include "shell/core/geometry.h"

#include <array>
#include <string_view>

namespace varnok {

// The five drawn buttons of the panel, from top to bottom.
enum class Button { Start, Continue, Questions, Restart, Exit };

inline constexpr std::array<Button, 5> kButtons{Button::Start, Button::Continue, Button::Questions, Button::Restart,
                                                Button::Exit};

// A button's ellipse, and the rectangle a click on it must fall inside.
shell::Rect ButtonRect(Button button);

// The pump handle and barrel, and the top of the valve button.
inline constexpr shell::Rect kPumpArea{338, 106, 368, 258};
inline constexpr shell::Rect kValveArea{148, 27, 185, 40};

// Everything a click acts on: the five buttons, in their order, then the pump and the valve.
enum class Control { Start, Continue, Questions, Restart, Exit, Pump, Valve };

inline constexpr std::array<Control, 7> kControls{Control::Start,   Control::Continue, Control::Questions,
                                                  Control::Restart, Control::Exit,     Control::Pump,
                                                  Control::Valve};

constexpr Control ControlOf(Button button)
{
    return static_cast<Control>(button);
}

// The rectangle a click on the control must fall inside.
shell::Rect ControlArea(Control control);
// What the control is called: a button by its caption.
std::string_view ControlName(Control control);

// Hit test of the lab's sensitive areas: strictly inside, all four edges excluded.
constexpr bool Inside(const shell::Rect& area, shell::Point point)
{
    return area.left < point.x && point.x < area.right && area.top < point.y && point.y < area.bottom;
}

}  // namespace varnok
