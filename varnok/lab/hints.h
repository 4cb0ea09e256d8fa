#pragma once

#include "areas.h"
#include "varnok/model/apparatus.h"

#include <span>
#include <string_view>

namespace varnok {

// A line of a hint, drawn with its top-left corner at x, y of the hint panel.
struct HintLine {
    int x;
    int y;
    std::string_view text;
};

// What a button does, shown while the pointer is over it before the lab is started.
std::span<const HintLine> Explanation(Button button);
// What to do now, for the stage the apparatus is in; none while the clamp closes or
// before the start.
std::span<const HintLine> StageHint(const Apparatus& apparatus);

// The stage in which the pump waits for its click.
bool PumpIdle(const Apparatus& apparatus);

}  // namespace varnok
