#pragma once

#include "drawn_control.h"
#include "shell/core/geometry.h"
#include "shell/core/services.h"

namespace shell {

// The calculator picture, drawn as a button, as the keys and screen readers know it; `area` is
// the rectangle a click on it takes, in client pixels.
inline DrawnControl CalculatorControl(int id, Rect area)
{
    return {.id = id, .area = area, .role = ControlRole::Button, .name = "Калькулятор"};
}

// The rectangle a click on the calculator picture takes: the picture of size `picture` drawn
// with its top left corner at `at`, reaching `margin` pixels further right and down.
inline Rect CalculatorArea(Point at, Size picture, int margin = 0)
{
    return RectAt(at, {picture.width + margin, picture.height + margin});
}

// Starts the calculator when a click at `point` falls in the picture's rectangle `area`.
inline void ClickCalculator(Platform& platform, Rect area, Point point)
{
    if (PtInRect(area, point))
        platform.StartCalculator();
}

}  // namespace shell
