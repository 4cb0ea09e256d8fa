#pragma once

#include "journal_model.h"

#include <optional>
#include <string>

namespace records {

// Which blocks the teacher wants to see: a lab, a group, a range of days and a part of a
// surname; whatever is left unset lets every block through.
struct BlockFilter {
    std::optional<Lab> lab;
    std::optional<std::string> group;      // exactly, as the header gives it
    std::optional<std::int64_t> firstDay;  // yyyymmdd, inclusive
    std::optional<std::int64_t> lastDay;   // yyyymmdd, inclusive
    std::string surnamePart;               // found anywhere in the surname, folded as FoldedName

    bool Passes(const Block& block) const;
};

// The day of a date as yyyymmdd.
inline std::int64_t DayKey(int year, int month, int day)
{
    return (static_cast<std::int64_t>(year) * 100 + month) * 100 + day;
}

}  // namespace records
