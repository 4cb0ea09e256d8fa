#pragma once

#include "shell/geometry.h"

#include <span>
#include <string_view>

namespace kessor {

// A line of a hint, drawn black with its top-left at a point of the hint panel.
struct HintLine {
    shell::Point at;
    std::string_view text;
};

// The hints of the stages. Two lines leave a gap of blanks for the picture of φ₁.
enum class Hint { Choose, Setup, Prepare, Start };

std::span<const HintLine> HintLines(Hint hint);

}  // namespace kessor
