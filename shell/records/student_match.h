#pragma once

#include <string>
#include <string_view>

namespace records {

// A surname or a group as it is compared when a class list meets the journals: letter case,
// ё and е, blanks and hyphens, and Latin letters that look Cyrillic make no difference, so
// "ИС-11", "ис 11" and "ИC11" (a Latin C) are one group. Used for matching only: what the
// journals and the list hold is shown as written.
std::string MatchingForm(std::string_view utf8);

// A student's surname and group in their matching forms, as one key.
std::string StudentKey(std::string_view surname, std::string_view group);

}  // namespace records
