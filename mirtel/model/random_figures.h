#pragma once

#include "shell/core/random_source.h"

namespace mirtel {

// The three random figures of the lab. Each takes one rand() as a float and brings it
// below its limit by repeated multiplication by 0.1; rand() = 0 gives 0.

// j, the hidden part of the wheel's moment of inertia: at most 0.009 (kg·m²).
float DrawInertiaPart(shell::RandomSource& random);
// s, the random part of the coasting loss: below 0.000005 (radians per step per step).
float DrawSpinLossPart(shell::RandomSource& random);
// n, the random part of a recorded fall time: below 9 (s).
float DrawTimePart(shell::RandomSource& random);

}  // namespace mirtel
