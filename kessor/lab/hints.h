#pragma once

#include "shell/hint_lines.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kessor {

using shell::HintLine;

// The hints of the stages. Two lines leave a gap of blanks for the picture of φ₁.
enum class Hint { Choose, Setup, Prepare, Start };

std::span<const HintLine> HintLines(Hint hint);

// Where a hint leaves room for the picture of φ₁: its line, and the longest run of blanks
// in that line as shown, in the language the programs speak.
struct SymbolGap {
    const HintLine* line = nullptr;
    std::string shown;
    std::size_t start = 0;
    std::size_t length = 0;
};
// The gap of the Setup and Prepare hints; the others have none.
std::optional<SymbolGap> Phi1Gap(Hint hint);

// A hint as a screen reader reads it: its words in one line, a word broken by a hyphen at
// a line's end joined again, and φ1 in the gap of its picture.
std::string HintText(Hint hint);

}  // namespace kessor
