#pragma once

#include "services.h"

namespace shell {

// The real machine: system clock, the runtime's random numbers, timers of the event loop
// (paced by FIZLAB_SPEED), the desktop's calculator and message boxes.
Services& SystemServices();

}  // namespace shell
