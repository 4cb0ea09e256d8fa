#pragma once

#include "shell/core/services.h"

#include <functional>

namespace shell {

// The real machine: system clock, the runtime's random numbers, timers of the event loop
// (paced by FIZLAB_SPEED), the desktop's calculator and message boxes.
Services& SystemServices();

// The real platform's two ticks: the tick itself and the one that says ticks are off.
enum class TickSound { Tick, Off };

// What plays the real platform's ticks; none, as in a program without sound cues: silence.
void SetTickPlayer(std::function<void(TickSound)> play);

}  // namespace shell
