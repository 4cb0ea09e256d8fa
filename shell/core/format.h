#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace shell {

// printf-style formatting of the labs' literal formats ("%.2f", "%d мин. %d сек." ...).
// Numbers have a decimal point: the programs keep the C numeric locale (see qt/application.cpp).
std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A float as the dialog fields show it: six significant digits, no trailing zeros (1, 0.02, 0.15).
std::string FormatDialogFloat(double value);

// A number typed into a dialog field: blanks around it allowed, a decimal point or comma.
// Returns nothing when the text is not a finite number.
std::optional<double> ParseDialogNumber(std::string_view text);

// The lines of a hint panel as one text, as a screen reader reads it: the lines that hold
// words joined by single blanks, and a word broken by a hyphen at a line's end made whole.
std::string JoinHintLines(std::span<const std::string_view> lines);

}  // namespace shell
