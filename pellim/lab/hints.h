#pragma once

#include <array>
#include <string_view>

namespace pellim {

// The stages of the procedure by the button the pointer triangles stand beside; a stage's
// number places the triangles, 35 px lower for each one (so FromTheStart skips a place).
enum class Stage { Prepare = 1, Run = 2, FromTheStart = 4 };

// The hint sets of the procedure's stages. Lines are padded with blanks so that a shorter
// line drawn over a longer one covers it.
enum class HintSet { Prepare, Wait, Run, Repeat, SeriesEnd };

// Lines 0, 1 and 2 of a hint set.
std::array<std::string_view, 3> HintLines(HintSet set);

}  // namespace pellim
