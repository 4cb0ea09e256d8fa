#include "dialog_resource.h"

namespace shell {

namespace {

constexpr int kBaseUnitX = 6;
constexpr int kBaseUnitY = 13;

// value · numerator / denominator rounded to the nearest integer, halves away from zero.
int MulDiv(int value, int numerator, int denominator)
{
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : -((-product + half) / denominator));
}

int MapX(int units) { return MulDiv(units, kBaseUnitX, 4); }
int MapY(int units) { return MulDiv(units, kBaseUnitY, 8); }

}  // namespace

Rect MapDialogRect(const Rect& units)
{
    return {MapX(units.left), MapY(units.top), MapX(units.right), MapY(units.bottom)};
}

Size MapDialogSize(int cx, int cy)
{
    return {MapX(cx), MapY(cy)};
}

Rect ControlArea(const ControlSpec& control)
{
    return MapDialogRect({control.x, control.y, control.x + control.cx, control.y + control.cy});
}

}  // namespace shell
