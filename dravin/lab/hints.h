#pragma once

#include <array>
#include <string_view>

namespace dravin {

// The hint lines of a stage, up to four (empty lines draw nothing); no hint for other stages.
std::array<std::string_view, 4> HintLines(int stage);

}  // namespace dravin
