#pragma once

#include "areas.h"
#include "shell/hint_lines.h"
#include "varnok/model/apparatus.h"

#include <span>
#include <string_view>

namespace varnok {

using shell::HintLine;

// What a button does, shown while the pointer is over it before the lab is started.
std::span<const HintLine> Explanation(Button button);
// What to do now, for the stage the apparatus is in; none while the clamp closes or
// before the start.
std::span<const HintLine> StageHint(const Apparatus& apparatus);

// The stage in which the pump waits for its click.
bool PumpIdle(const Apparatus& apparatus);

}  // namespace varnok
