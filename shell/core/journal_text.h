#pragma once

#include "clock.h"

#include <string>
#include <string_view>

namespace shell {

// A typed string as it goes into a journal or log line: line breaks, NULs and the other
// control characters become blanks, so that a pasted text can neither begin a line of its
// own nor cut the field short.
std::string OneLine(std::string_view text);

// The opening every journal block shares: an empty line, "<surname>, группа <group>" and the
// date line "year/month/day  hour:minute:second" without zero padding.
std::string JournalBlockOpening(std::string_view surname, std::string_view group, const LocalTime& time);

}  // namespace shell
