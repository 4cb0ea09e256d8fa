#pragma once

#include <array>
#include <string_view>

namespace mirtel {

// The hint lines of a stage, up to three (empty lines draw nothing); no hint for other stages.
std::array<std::string_view, 3> HintLines(int stage);

}  // namespace mirtel
