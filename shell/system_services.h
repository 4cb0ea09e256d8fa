#pragma once

#include "shell/core/services.h"

#include <functional>

namespace shell {

// The real machine: system clock, the runtime's random numbers, timers of the event loop
// (paced by FIZLAB_SPEED), the desktop's calculator and message boxes.
Services& SystemServices();

// What plays the real platform's tick; none, as in a program without sound cues: silence.
void SetTickPlayer(std::function<void()> play);

}  // namespace shell
